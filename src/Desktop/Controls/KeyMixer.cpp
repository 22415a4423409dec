#include "Desktop/Controls/KeyMixer.h"

#include "Runtime/Input/KeyNames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvane::Desktop {
namespace {

using Runtime::KeyNamed;

struct StandIn {
    Platform Target;
    std::string_view Key;
    std::array<std::string_view, 3> PressedBy;
};

// The Wii remote is held sideways. Escape both goes back and pauses, as it does on Windows.
constexpr StandIn StandIns[] = {
    {Platform::Wii, "QVK_WII0_2", {"QVK_RETURN", "QVK_ENTER", "QVK_XBOX0_A"}},
    {Platform::Wii, "QVK_WII0_1", {"QVK_ESCAPE", "QVK_XBOX0_B"}},
    {Platform::Wii, "QVK_WII0_A", {"QVK_SPACE", "QVK_XBOX0_X"}},
    {Platform::Wii, "QVK_WII0_MINUS", {"QVK_ESCAPE", "QVK_XBOX0_START"}},
    {Platform::Wii, "QVK_WII0_UP", {"QVK_LEFT", "QVK_XBOX0_DPAD_LEFT"}},
    {Platform::Wii, "QVK_WII0_DOWN", {"QVK_RIGHT", "QVK_XBOX0_DPAD_RIGHT"}},
    {Platform::Wii, "QVK_WII0_RIGHT", {"QVK_UP", "QVK_XBOX0_DPAD_UP"}},
    {Platform::Wii, "QVK_WII0_LEFT", {"QVK_DOWN", "QVK_XBOX0_DPAD_DOWN"}},
    {Platform::N3DS, "QVK_N3DS_B", {"QVK_RETURN", "QVK_ENTER", "QVK_XBOX0_A"}},
    {Platform::N3DS, "QVK_N3DS_A", {"QVK_ESCAPE", "QVK_XBOX0_B"}},
    {Platform::N3DS, "QVK_N3DS_START", {"QVK_ESCAPE", "QVK_XBOX0_START"}},
    {Platform::N3DS, "QVK_N3DS_LEFT", {"QVK_LEFT"}},
    {Platform::N3DS, "QVK_N3DS_RIGHT", {"QVK_RIGHT"}},
    {Platform::N3DS, "QVK_N3DS_UP", {"QVK_UP"}},
    {Platform::N3DS, "QVK_N3DS_DOWN", {"QVK_DOWN"}},
};

/// The tilt at which the game steers fully: 27 degrees.
constexpr float FullTilt = 0.15f * std::numbers::pi_v<float>;

} // namespace

void KeyMixer::Press(DeviceId device, std::string_view keyName, float pressure) {
    const Cause cause{device, KeyNamed(keyName)};
    Apply(cause.second, cause, pressure);
    for (const StandIn& standIn : StandIns)
        if (standIn.Target == Target && std::ranges::count(standIn.PressedBy, keyName) > 0)
            Apply(KeyNamed(standIn.Key), cause, pressure);
}

void KeyMixer::Steer(DeviceId device, float amount) {
    Steering[device] = amount;
    float sum = 0;
    for (const auto& [steerer, share] : Steering)
        sum += share;
    const float tilt = std::clamp(sum, -1.0f, 1.0f) * FullTilt;
    Input.SetAcceleration({-std::sin(tilt), 0, -std::cos(tilt)});
    // A race with on-screen steering ignores the tilt, and reads the pressure on its two buttons instead.
    Press(device, "QVK_SCREENBUTTON_3", std::max(amount, 0.0f));
    Press(device, "QVK_SCREENBUTTON_4", std::max(-amount, 0.0f));
}

void KeyMixer::Unplug(DeviceId device) {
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
    return std::copysign(std::max(travel - slack, 0.0f) / (1 - slack), static_cast<float>(value));
}

} // namespace Korvane::Desktop
