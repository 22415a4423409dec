/*
 * Reads the keys once per physics step, turns them into steering, brake and throttle values, and
 * sends these to the vehicle. Held keys move a value part of the way to its target, while tilt and
 * touch set the steering directly. `SteerValue` and `BrakeValue` carry over between steps, which
 * is what makes them build up and die away gradually. `EaseOff` has to follow all the reading,
 * since it acts on the `Steering` and `Braking` flags set there.
 */
#include "Logic/InputDevices/RidingInput.h"

#include "Logic/Utils/Numbers.h"

#include <algorithm>

namespace Korvane {
namespace {

// The share of the way to its target that a value goes in one step, for each key that moves it.
constexpr float SteerStrength = 0.5f;
constexpr float BrakeStrength = 0.5f;
constexpr float ThrottleCutStrength = 0.4f;

constexpr float FullBrake = 0.5f;
constexpr float ThrottleWhileSteering = 0.4f;
/// A pressure up to this steers at half its value.
constexpr float LightTouch = 0.2f;

bool HasRidingKeys(Platform platform) {
    return platform == Platform::IOS || platform == Platform::Android || platform == Platform::Win32;
}

} // namespace

// On a platform without riding keys the lists stay as they are. Empty lists are fine for
// `UpdateInput`: the loops do nothing and the pressure counts as 0.
void RidingInput::InitInput(bool tiltSteering) {
    Engine.Print("^3InitInput()");
    if (!HasRidingKeys(Engine.Host.System.GetPlatform()))
        return;
    HitButtons = {"QVK_G", "QVK_SCREENBUTTON_5", "QVK_XBOX0_X", "QVK_XBOX0_RIGHT_SHOULDER"};
    BrakeButtons = {"QVK_DOWN", "QVK_SCREENBUTTON_1", "QVK_XBOX0_B"};
    NitroButtons = {"QVK_LCONTROL", "QVK_RCONTROL", "QVK_SCREENBUTTON_2", "QVK_XBOX0_A"};
    HelpMenuButtons = {"QVK_H", "QVK_XBOX0_BACK"};
    RightButtons = {"QVK_RIGHT", "QVK_XBOX0_LTHUMB_RIGHT",
                    tiltSteering ? "QVK_ACCELEROMETER_RIGHT" : "QVK_SCREENBUTTON_3"};
    LeftButtons = {"QVK_LEFT", "QVK_XBOX0_LTHUMB_LEFT", tiltSteering ? "QVK_ACCELEROMETER_LEFT" : "QVK_SCREENBUTTON_4"};
}

void RidingInput::UpdateInput(Vehicle& car, double elapsedTime, const Actions& actions) {
    const bool right = SteerByKeys(RightButtons, 1);
    const bool left = SteerByKeys(LeftButtons, -1);
    // `any_of` stops at the first match, so two help keys going down in the same step open the
    // menu once. `ShowHelpMenu` is called without a test and must be set, unlike `Punch`.
    if (std::ranges::any_of(HelpMenuButtons, [this](std::string_view key) { return WentDown(key); }))
        actions.ShowHelpMenu();
    // Pressure replaces `SteerValue` outright, so it is read only when no steering key is held.
    // Otherwise a level device would cancel the key's steering.
    if (!right && !left)
        SteerByPressure();
    ReadBrake();
    for (const std::string_view key : NitroButtons) {
        if (IsHeld(key))
            car.StartTimedBoost(elapsedTime);
    }
    for (const std::string_view key : HitButtons) {
        if (actions.Punch && WentDown(key)) {
            actions.Punch();
            Engine.Print("HIT");
        }
    }
    EaseOff();

    car.ChangeGear(car.GetBestGear());
    car.Accelerate(AccelSpeed);
    car.Brake(BrakeValue);
    car.Steer(SteerValue);
}

bool RidingInput::SteerByKeys(const KeyList& keys, float fullLock) {
    bool held = false;
    // Written as `index + 1 < size` because `size - 1` would wrap round for an empty list. The
    // last key is left to `GetPressure`.
    for (std::size_t index = 0; index + 1 < keys.size(); ++index) {
        if (IsHeld(keys[index])) {
            // From 0, a held right key gives 0.5, 0.75, 0.875 and so on towards 1.
            SteerValue = Lerp(SteerValue, fullLock, SteerStrength);
            AccelSpeed = ThrottleWhileSteering;
            Steering = held = true;
        }
        if (WentUp(keys[index])) {
            Steering = false;
            AccelSpeed = 1;
        }
    }
    return held;
}

void RidingInput::SteerByPressure() {
    const float right = GetPressure(RightButtons);
    const float left = GetPressure(LeftButtons);
    SteerValue = right - left;
    AccelSpeed = 1 - Max(right, left);
    // At or below `LightTouch` the flag stays false and `EaseOff` halves the value in the same
    // step: a pressure of 0.2 steers at 0.1, but 0.3 steers at 0.3.
    Steering = Max(right, left) > LightTouch;
}

float RidingInput::GetPressure(const KeyList& steeringKeys) const {
    return steeringKeys.empty() ? 0 : Input.KeyPressure(Input.GetKeyCode(steeringKeys.back()));
}

void RidingInput::ReadBrake() {
    // Not carried over from the last step, since no step sees a key go up during a pause.
    Braking = false;
    for (const std::string_view key : BrakeButtons) {
        if (IsHeld(key)) {
            // The steering code has set the throttle afresh in this step, so this cut does not
            // build up: one brake key gives 0.6 when running straight without pressure.
            // `BrakeValue` does carry over, and goes 0.25, 0.375 and on towards 0.5.
            AccelSpeed = Lerp(AccelSpeed, 0.0f, ThrottleCutStrength);
            BrakeValue = Lerp(BrakeValue, FullBrake, BrakeStrength);
            Braking = true;
        }
        if (WentUp(key))
            Braking = false;
    }
}

void RidingInput::EaseOff() {
    if (!Steering)
        SteerValue = Lerp(SteerValue, 0.0f, SteerStrength);
    if (!Braking) {
        BrakeValue = Lerp(BrakeValue, 0.0f, BrakeStrength);
        // Any step without the brake sends full throttle, whatever the steering code set before.
        AccelSpeed = 1;
    }
}

} // namespace Korvane
