#pragma once

#include "Runtime/Input/InputRouter.h"

#include <map>

namespace Korvane::Desktop {

/// SDL's number for a pad or a joystick, or one of the two below.
using DeviceId = int;
inline constexpr DeviceId KeyboardDevice = -1;
inline constexpr DeviceId MouseDevice = -2;

/// Joins the devices' keys: a key is pressed as hard as any of them presses it.
class KeyMixer {
public:
    explicit KeyMixer(Runtime::InputRouter& input) : Input(input) {}

    void Press(DeviceId device, std::string_view keyName, float pressure);
    /// From -1 for left to 1 for right. It reaches the game as the tilt of a hand-held device.
    void Steer(DeviceId device, float amount);
    /// Lets go of all that the device holds.
    void Unplug(DeviceId device);
    /// For when the game has let go of every key by itself.
    void Forget();

private:
    using Cause = std::pair<DeviceId, KeyCode>;

    void Apply(KeyCode key, Cause cause, float pressure);

    Runtime::InputRouter& Input;
    std::map<KeyCode, std::map<Cause, float>> Pressures;
    std::map<DeviceId, float> Steering;
};

/// The value of one of SDL's axes from -1 to 1, without the slack around its centre.
float ReadAxis(int value, float slack);

} // namespace Korvane::Desktop
