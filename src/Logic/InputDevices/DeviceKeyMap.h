#pragma once

#include "Host/SettingsService.h"

#include <span>

namespace Korvane {

/// One of up to four keys of an action. The key may be the empty text.
struct KeyBinding {
    std::string_view Action;
    int Slot;
    std::string_view Key;
};

/// A device's bindings. Only the host reads them, from the settings.
using DeviceKeyMap = std::span<const KeyBinding>;

/// Writes a setting such as "Keyboard_ForwardKey_0".
inline void WriteBinding(SettingsService& settings, std::string_view device, const KeyBinding& binding) {
    settings.Var(std::string(device) + '_' + std::string(binding.Action) + '_' + std::to_string(binding.Slot),
                 binding.Key);
}

inline void WriteKeyMap(SettingsService& settings, std::string_view device, DeviceKeyMap map) {
    for (const KeyBinding& binding : map)
        WriteBinding(settings, device, binding);
}

} // namespace Korvane
