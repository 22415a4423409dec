#pragma once

#include "Desktop/Controls/KeyMixer.h"
#include "Desktop/Sdl.h"
#include "Host/SettingsService.h"

namespace Korvane::Runtime {
class Machine;
}

namespace Korvane::Desktop {

/// A pad, joystick or wheel that is plugged in. One that SDL does not know as a pad presses the "QVK_JOY_" keys, and
/// through the key map that its profile wrote, whatever does the same on a pad.
class Joystick {
public:
    /// Opens the device and runs its profile.
    Joystick(int deviceIndex, Runtime::Machine& machine, KeyMixer& keys);

    void Handle(const SDL_Event& event);

private:
    void MoveAxis(int axis, int value);
    void Press(const std::string& keyName, float pressure);
    /// How hard the keys of an action of the key map are pressed.
    float GetAction(std::string_view action) const;

    const SettingsService& Settings;
    KeyMixer& Keys;
    DeviceId Id;
    Owned<SDL_Joystick, SDL_JoystickClose> Device;
    Owned<SDL_GameController, SDL_GameControllerClose> AsPad;
    std::string InstanceID;
    std::map<std::string, float, std::less<>> Pressures;
};

} // namespace Korvane::Desktop
