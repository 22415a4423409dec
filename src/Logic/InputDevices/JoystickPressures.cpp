/*
 * Compares the present pressure of a joystick input with the one noted before, so a stick resting
 * off centre does not count as pushed. A joystick key that `CheckPressure` has not noted yet gives
 * false.
 */
#include "Logic/InputDevices/JoystickPressures.h"

#include <utility>

namespace Korvane {
namespace {

constexpr int FirstJoystickCode = 200000;
constexpr int LastJoystickCode = 200025;
constexpr float ClearRise = 0.1f;

} // namespace

void JoystickPressures::CheckPressure() {
    for (int code = FirstJoystickCode; code <= LastJoystickCode; ++code)
        Noted[KeyCode{code}] = Input.GetPressure(KeyCode{code});
}

bool JoystickPressures::PressureChanged(KeyCode key) {
    if (key < KeyCode{FirstJoystickCode} || key > KeyCode{LastJoystickCode})
        return true;
    const auto noted = Noted.find(key);
    if (noted == Noted.end())
        return false;
    const float pressure = Input.GetPressure(key);
    // The new pressure replaces the noted one whatever the answer, so a slow rise of 0.05 per call
    // is not added up and stays false.
    return pressure - std::exchange(noted->second, pressure) > ClearRise;
}

} // namespace Korvane
