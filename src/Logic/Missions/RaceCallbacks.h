/*
 * Declares the receiver of the host's calls, which reaches the game through the Racing member it
 * inherits. It has no fields of its own: missions are looked up at the time of the call, so a
 * change of mission needs nothing done here. The launch angle likewise goes through the settings
 * on each read and update.
 */
#pragma once

#include "Logic/Missions/HudCallbacks.h"

namespace Korvane {

/// Hands the host's reports and questions to the race that is running. In the menus they do nothing.
class RaceCallbacks final : public HudCallbacks {
public:
    using HudCallbacks::HudCallbacks;

    // Null while no mission is active. The pointer is borrowed from ActiveMission, so fetch it
    // again after a change of mission.
    MissionEvents* GetMissionEvents() override { return Racing.ActiveMission.Get(); }

    bool HUD_Lap(RiderRecord* rider) override;
    bool HUD_Checkpoint(const VehicleRef& car) override;
    void HUD_UpdateRaceData(RiderRecord* rider, int checkpoints, double distanceToNext, double timeOffset) override;
    void HUD_StartWrongWay(const VehicleRef& car) override;
    void HUD_EndWrongWay(const VehicleRef& car) override;
    std::optional<int> HUD_GetPlace(const VehicleRef& car) override;
    void HUD_CarDead(const VehicleRef& car) override;

    void HUD_BonusPickup(const VehicleRef& car, int type, double amount) override;
    void HUD_ShowActiveWeapon(const VehicleRef& car, int weapon) override;
    void HUD_HideActiveWeapon(const VehicleRef& car, int weapon) override;
    void xUD_AddCar(const VehicleRef& car, bool local);
    void HUD_NextGoalText() override;

    std::optional<int> HUD_GetPlayerIndex(std::string_view placement) override;
    // Controllers follow the players, so switched teams swap them as well.
    std::optional<int> HUD_GetControllerIndex(std::string_view placement) override {
        return HUD_GetPlayerIndex(placement);
    }
    std::optional<int> HUD_GetCharacterIndex(std::string_view placement, int slot) override;

    /// Swings from 0 to 90 and back.
    double GetLaunchAngle() override;
    void UpdateLaunchAngle(double elapsedTime) override;

private:
    // With no number in the settings yet, the swing starts from 0.
    double GetUnfoldedLaunchAngle() const { return Racing.Engine.Host.Settings.GetNumber("LaunchAngle").value_or(0); }
};

} // namespace Korvane
