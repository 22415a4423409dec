#pragma once

#include "Logic/Engine/Core.h"

namespace Korvane {

/// Turns keys, tilt and touch into the commands of the human's vehicle. The throttle is automatic.
class RidingInput {
public:
    /// What a key asks of the race rather than of the vehicle.
    struct Actions {
        std::function<void()> ShowHelpMenu;
        /// Empty while the player may not punch.
        std::function<void()> Punch;
    };

    explicit RidingInput(Core& engine) : Engine(engine), Input(engine.Host.Input) {}

    /// Chooses the keys. Only Windows, iOS and Android have any; elsewhere the race HUD gives the steering keys.
    void InitInput(bool tiltSteering);
    /// One physics step.
    void UpdateInput(Vehicle& car, double elapsedTime, const Actions& actions);

    // The last key of a steering list is read by its pressure, and the others as held or not.
    KeyList RightButtons;
    KeyList LeftButtons;
    KeyList BrakeButtons;
    KeyList NitroButtons;
    KeyList HitButtons;
    KeyList HelpMenuButtons;

    // What the last step sent to the vehicle.
    float SteerValue = 0; ///< From -1 (left) to 1 (right).
    float BrakeValue = 0;
    float AccelSpeed = 1;

private:
    /// Whether any key of that side is held.
    bool SteerByKeys(const KeyList& keys, float fullLock);
    void SteerByPressure();
    void ReadBrake();
    void EaseOff();

    float GetPressure(const KeyList& steeringKeys) const;
    bool IsHeld(std::string_view key) const { return Input.KeyPressed(Input.GetKeyCode(key)); }
    bool WentDown(std::string_view key) const { return Input.KeyDown(Input.GetKeyCode(key)); }
    bool WentUp(std::string_view key) const { return Input.KeyUp(Input.GetKeyCode(key)); }

    Core& Engine;
    const InputService& Input;
    bool Steering = false;
    bool Braking = false;
};

} // namespace Korvane
