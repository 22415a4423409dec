#pragma once

#include "Host/ConsoleService.h"
#include "Host/FileService.h"
#include "Host/SettingsService.h"

#include <functional>
#include <string_view>

namespace Korvane::Runtime {

/// All that the race world needs from the rest of the host.
struct WorldServices {
    const FileSystem& Files;
    const SettingsService& Settings;
    ConsoleService& Console;
    /// Saves a recording, and says whether that worked.
    std::function<bool(std::string_view name, std::string_view contents)> WriteFile;
};

} // namespace Korvane::Runtime
