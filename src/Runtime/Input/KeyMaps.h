#pragma once

#include "Host/InputService.h"
#include "Host/SettingsService.h"

#include <string>
#include <vector>

namespace Korvane::Runtime {

/// The key names that a device's key map binds to one of its actions, slot by slot, as the game wrote them into the
/// settings ("Keyboard_ReverseKey_0" holding "QVK_DOWN" and so on). Empty slots are left out.
std::vector<std::string> GetKeysOfAction(const SettingsService& settings, std::string_view device,
                                         std::string_view action);

/// How hard player 0 presses an action, by the key map of the device that "InputDevice0" names.
float GetPlayerAction(const SettingsService& settings, const InputService& input, std::string_view action);

} // namespace Korvane::Runtime
