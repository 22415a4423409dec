// Config.cfg, read as start-up reads it, and saved again as the game saves it.
#include "Runtime/ConsoleLog.h"
#include "Runtime/SettingsStore.h"
#include "Support/HeadlessGame.h"

namespace Korvane {
namespace {

/// The settings that the save folder's Config.cfg gives, and whether it could be saved again.
struct Reading {
    explicit Reading(const Testing::TempFolder& folder) : Saves(folder.Path) { Store.ConfigLoad(ConfigFileName); }

    Runtime::NativeFileSystem Saves;
    Runtime::ConsoleLog Console{Saves, false};
    Runtime::SettingsStore Store{Saves, Console};
};

} // namespace
} // namespace Korvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvane;
    static const Testing::TempFolder folder;
    folder.Write(ConfigFileName, Fuzzing::AsText({data, size}));
    Reading first(folder);
    // What the game saves, it reads back as it was.
    if (first.Store.ConfigSave() && Reading(folder).Store.GetAll() != first.Store.GetAll())
        __builtin_trap();
    return 0;
}
