#include "Runtime/Files/DataFolders.h"

#include <cstdlib>

namespace Korvane::Runtime {

std::filesystem::path AssetFolder() {
    return KORVANE_ROOT "/assets";
}

std::filesystem::path GeneratedFolder() {
    return KORVANE_ROOT "/build/generated";
}

std::filesystem::path DefaultSaveFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "korvane";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/korvane";
}

} // namespace Korvane::Runtime
