#pragma once

#include "Host/Interface.h"
#include "Host/Matrix34.h"
#include "Host/Vehicle.h"

#include <optional>
#include <string_view>

namespace Korvane {

/// The game's record of a rider. The host only hands it back, and never keeps it past a callback.
class RiderRecord : public Interface {};

/// A gate across the track.
struct TrackCheckpoint {
    Matrix34 Matrix; ///< On the ground in the middle of the track, facing the way of the race.

    const Matrix34& GetMatrix() const { return Matrix; }
};

/// What the host asks of the running mission and tells it. Indices are zero-based.
class MissionEvents : public Interface {
public:
    /// Only these riders are followed round the track.
    virtual int GetPlayerCount() const { return 0; }
    virtual VehicleRef GetPlayerCar(int /*index*/) const { return nullptr; }
    virtual RiderRecord* GetPlayerRef(int /*index*/) const { return nullptr; }

    /// The vehicle now heads for this checkpoint.
    virtual void NextCheckpoint(const VehicleRef&, const TrackCheckpoint&) {}
    /// The vehicle crashed hard.
    virtual void Fall(const VehicleRef&) {}
    /// The host has put the vehicle back on the track of its own accord.
    virtual void Respawned(const VehicleRef&) {}

    virtual void WeaponScore(const VehicleRef& /*attacker*/, const VehicleRef& /*victim*/, int /*weaponType*/) {}
    virtual void WeaponPickup(RiderRecord*, int /*weapon*/) {}
    virtual void LaunchSuperMove(const VehicleRef&) {}
};

/// Crashes, stunts and the like, for a HUD that shows or counts them. Times are in seconds.
class StuntEvents : public Interface {
public:
    virtual void HUD_CarCrash(const VehicleRef&) {}
    virtual void HUD_CarDead(const VehicleRef&) {}
    virtual void HUD_CarKill(const VehicleRef&) {}
    virtual void HUD_CarPartLost(const VehicleRef&) {}
    virtual void HUD_DestroyObject(const VehicleRef&, double /*cost*/) {}
    virtual void HUD_Damaged(const VehicleRef&, double /*damage*/, double /*health*/) {}
    virtual void HUD_DamageCar(const VehicleRef&, double /*damage*/) {}
    virtual void CharacterDamage(double /*damage*/) {}
    virtual void HUD_Respawn(const VehicleRef&) {}
    virtual void HUD_Eject(const VehicleRef&) {}
    virtual void HUD_OffroadUpdate(const VehicleRef&, double, double, double) {}

    virtual void HUD_SpeedKill(const VehicleRef&, int /*direct*/) {}
    virtual void HUD_SpeedKilled(const VehicleRef&) {}
    virtual void HUD_SpeedCrashed(const VehicleRef&) {}
    virtual void HUD_KillMoveStart(const VehicleRef&) {}
    virtual void HUD_UpdateKillMove(const VehicleRef&, double) {}

    virtual void HUD_StartJump(const VehicleRef&) {}
    virtual void HUD_UpdateJump(const VehicleRef&, double /*flightTime*/) {}
    virtual void HUD_SucceedJump(const VehicleRef&, double /*flightTime*/) {}
    virtual void HUD_FailJump(const VehicleRef&, double /*flightTime*/) {}
    virtual void HUD_StuntHitFloor(const VehicleRef&, double /*flightTime*/) {}
    virtual void HUD_StuntScore(const VehicleRef&, double, double) {}
    virtual void HUD_StuntFinished(const VehicleRef&) {}

    virtual void HUD_BonusPickup(const VehicleRef&, int /*type*/, double /*amount*/) {}
    virtual void HUD_ShowActiveWeapon(const VehicleRef&, int /*weapon*/) {}
    virtual void HUD_HideActiveWeapon(const VehicleRef&, int /*weapon*/) {}

    virtual void HUD_CameraChanged(int /*cameraIndex*/) {}
    virtual void HUD_NextGoalText() {}
    virtual void HUD_SendSteamStats(double /*elapsedTime*/, bool /*forced*/) {}
};

/// What the host reports of a race, from inside its physics step. A rider's progress comes first, then its
/// checkpoint, then the lap that the checkpoint completes. Of the riders' checkpoints in one step, the one passed
/// first comes first.
class RaceEvents : public StuntEvents {
public:
    /// The active mission; null while there is none. The host asks anew before every call.
    virtual MissionEvents* GetMissionEvents() = 0;

    /// True when the lap ended the human's race.
    virtual bool HUD_Lap(RiderRecord* rider) = 0;
    /// False when the mission had no use for it.
    virtual bool HUD_Checkpoint(const VehicleRef& vehicle) = 0;
    /// The checkpoints add up over the laps. The offset is in seconds from now to when the rider crosses the line
    /// that the leader crossed last (never one past the finish that the human's last lap ended), negative once it
    /// has; before the leader's first lap, behind the leader. In the step in which the rider crosses a line that may
    /// still end its race, it is when the rider crossed that one.
    virtual void HUD_UpdateRaceData(RiderRecord* rider, int checkpoints, double distanceToNext, double timeOffset) = 0;
    virtual void HUD_StartWrongWay(const VehicleRef& vehicle) = 0;
    virtual void HUD_EndWrongWay(const VehicleRef& vehicle) = 0;

    /// Zero-based; -1 for a vehicle of no rider, and none outside a race.
    virtual std::optional<int> HUD_GetPlace(const VehicleRef&) { return std::nullopt; }
    // None for a name that is not "Player " and a number.
    virtual std::optional<int> HUD_GetPlayerIndex(std::string_view /*placement*/) { return std::nullopt; }
    virtual std::optional<int> HUD_GetControllerIndex(std::string_view /*placement*/) { return std::nullopt; }
    virtual std::optional<int> HUD_GetCharacterIndex(std::string_view /*placement*/, int /*slot*/) {
        return std::nullopt;
    }

    /// In degrees.
    virtual double GetLaunchAngle() { return 0; }
    virtual void UpdateLaunchAngle(double /*elapsedTime*/) {}
};

} // namespace Korvane
