/*
 * Keeps the pressure of every device on every key and sends the input the hardest one, so letting
 * go on one device does not release a key that another still holds. Steering is kept apart per
 * device and summed.
 */
#include "Desktop/Controls/KeyMixer.h"

#include "Runtime/Input/KeyNames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvane::Desktop {
namespace {

using Runtime::KeyNamed;

/// The tilt at which the game steers fully: 27 degrees.
constexpr float FullTilt = 0.15f * std::numbers::pi_v<float>;

} // namespace

void KeyMixer::Press(DeviceId device, std::string_view keyName, float pressure) {
    const Cause cause{device, KeyNamed(keyName)};
    Apply(cause.second, cause, pressure);
}

void KeyMixer::Steer(DeviceId device, float amount) {
    Steering[device] = amount;
    float sum = 0;
    for (const auto& [steerer, share] : Steering)
        sum += share;
    // Shares of 0.7 and 0.6 add up to 1.3 and are held at 1, the full 27 degrees.
    const float tilt = std::clamp(sum, -1.0f, 1.0f) * FullTilt;
    // Without steering this is (0, 0, -1); full right gives about (-0.45, 0, -0.89).
    Input.SetAcceleration({-std::sin(tilt), 0, -std::cos(tilt)});
    // A race with on-screen steering ignores the tilt, and reads the pressure on its two buttons instead.
    Press(device, "QVK_SCREENBUTTON_3", std::max(amount, 0.0f));
    Press(device, "QVK_SCREENBUTTON_4", std::max(-amount, 0.0f));
}

void KeyMixer::Unplug(DeviceId device) {
    // The loop runs over a copy, because Apply writes to Pressures.
    for (const auto& [key, causes] : decltype(Pressures)(Pressures))
        for (const auto& [cause, pressure] : causes)
            if (cause.first == device)
                Apply(key, cause, 0);
    Steer(device, 0);
}

void KeyMixer::Forget() {
    Pressures.clear();
    Steering.clear();
}

void KeyMixer::Apply(KeyCode key, Cause cause, float pressure) {
    auto& causes = Pressures[key];
    causes[cause] = pressure;
    float hardest = 0;
    for (const auto& [presser, strength] : causes)
        hardest = std::max(hardest, strength);
    Input.SetKey(key, hardest);
}

float ReadAxis(int value, float slack) {
    const float travel = std::min(std::abs(value) / 32767.0f, 1.0f);
    // Travel is rescaled beyond the slack so that it starts from 0 without a jump: with a slack of
    // 0.15, a travel of 0.575 gives 0.425 / 0.85 = 0.5.
    return std::copysign(std::max(travel - slack, 0.0f) / (1 - slack), static_cast<float>(value));
}

} // namespace Korvane::Desktop
