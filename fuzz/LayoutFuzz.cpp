// A menu layout placed in the save folder, read as the game reads it, with the shipped theme and fragments beside it.
// What follows the first NUL byte of an input is a fragment of its own, "Fuzz.qvMenu", for the layout to include.
#include "Host/HostError.h"
#include "Runtime/Layout/LayoutParser.h"
#include "Support/SaveFolderOverAssets.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvane;
    static const Fuzzing::SaveFolderOverAssets saves;
    static const Runtime::Theme theme = Runtime::ParseTheme(saves.Files);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = std::min(input.find('\0'), input.size());
    saves.Write("Menu/FuzzScreen.qvMenu", input.substr(0, end));
    saves.Write("Menu/Fuzz.qvMenu", input.substr(std::min(end + 1, input.size())));
    try {
        Runtime::ParseLayout(saves.Files, theme, "FuzzScreen.qvMenu");
    } catch (const HostError&) {
        // Refused with its file and line, as the game refuses it.
    }
    return 0;
}
