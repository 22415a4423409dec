#pragma once

#include "Host/ConsoleService.h"
#include "Host/FileService.h"
#include "Host/SettingsService.h"

#include <functional>
#include <string_view>

namespace Korvane::Runtime {

/// How hard the player presses an action of their key map, such as "ReverseKey".
using ActionPressure = std::function<float(std::string_view action)>;

/// All that the race world needs from the rest of the host.
struct WorldServices {
    const FileSystem& Files;
    const SettingsService& Settings;
    ConsoleService& Console;
    /// Saves a recording, and says whether that worked.
    std::function<bool(std::string_view name, std::string_view contents)> WriteFile;
    /// On a target whose game leaves the human's brake and boost to the host; null elsewhere.
    ActionPressure PressAction;
};

} // namespace Korvane::Runtime
