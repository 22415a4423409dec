#pragma once

#include "Host/InputService.h"

#include <map>

namespace Korvane {

/// Tells a joystick input that is being pushed from one that merely rests off centre.
class JoystickPressures {
public:
    explicit JoystickPressures(const InputService& input) : Input(input) {}

    /// Notes the pressure of every joystick input.
    void CheckPressure();
    /// Whether the pressure has clearly risen since it was last noted. Always true of a key that is no joystick's.
    bool PressureChanged(KeyCode key);

private:
    const InputService& Input;
    std::map<KeyCode, float> Noted;
};

} // namespace Korvane
