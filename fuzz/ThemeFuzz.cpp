// The menus' theme placed in the save folder, read as the game reads it, and then a shipped layout that names its
// colours and styles.
#include "Host/HostError.h"
#include "Runtime/Layout/LayoutParser.h"
#include "Support/SaveFolderOverAssets.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvane;
    static const Fuzzing::SaveFolderOverAssets saves;
    saves.Write("Menu/Theme.qvMenu", std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        const Runtime::Theme theme = Runtime::ParseTheme(saves.Files);
        Runtime::ParseLayout(saves.Files, theme, "MainMenu.qvMenu");
    } catch (const HostError&) {
        // Refused with its file and line, as the game refuses it.
    }
    return 0;
}
