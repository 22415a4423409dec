#pragma once

#include "Host/LayoutItem.h"
#include "Host/Vehicle.h"
#include "Logic/Engine/FrameHandler.h"
#include "Logic/Missions/HudStatistics.h"

#include <vector>

namespace Korvane {

struct RacePlayer;

/// What stands in the global `HUD`, and so hears of crashes, stunts and lobby users. Every operation is optional.
class HudProtocol : public FrameHandler {
public:
    virtual void CarCrash(const VehicleRef&) {}
    virtual void CarDead(const VehicleRef&) {}
    virtual void CarKill(const VehicleRef&) {}
    virtual void DestroyObject(const VehicleRef&, double /*cost*/) {}
    virtual void Damaged(const VehicleRef&, double /*damage*/, double /*health*/) {}
    virtual void CharacterDamage(double /*damage*/) {}
    virtual void Respawn(const VehicleRef&) {}
    virtual void Eject(const VehicleRef&) {}
    virtual void OffroadUpdate(const VehicleRef&, double, double, double) {}
    virtual void SpeedKill(const VehicleRef&, bool /*direct*/) {}
    virtual void SpeedKilled(const VehicleRef&) {}
    virtual void SpeedCrashed(const VehicleRef&) {}
    virtual void StuntScore(const VehicleRef&, double, double) {}
    virtual void StuntFinished(const VehicleRef&) {}
    virtual void ShowCameraInfo(int /*cameraIndex*/) {}
    virtual void Proceed() {}

    /// The rider that it belongs to, if any.
    RacePlayer* Player = nullptr;
    HudStatistics Statistics;

    // Of a lobby race.
    std::vector<RacePlayer*> Players;
    bool TeamsSwitched = false;
    /// Shows who joins and leaves. Null when the HUD has no such panel.
    ItemRef LeavingPanel;
    ItemRef LeavingText;
};

} // namespace Korvane
