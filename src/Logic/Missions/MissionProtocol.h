#pragma once

#include "Host/RaceEvents.h"
#include "Logic/Engine/FrameHandler.h"

namespace Korvane {

class BaseMission;

/// What stands in `ActiveMission`.
class MissionProtocol : public FrameHandler, public MissionEvents {
public:
    /// Null for a mission that runs no race.
    virtual BaseMission* AsRace() { return nullptr; }
    /// The clean-up, before the scene is torn down.
    virtual void Destroy() {}

    virtual void LostFocus() {}
    virtual void AddCar(const VehicleRef&) {}
    virtual void BonusPickup(const VehicleRef&, int /*type*/, double /*amount*/) {}
    virtual void ShowActiveWeapon(const VehicleRef&, int /*weapon*/) {}
    virtual void HideActiveWeapon(const VehicleRef&, int /*weapon*/) {}
};

} // namespace Korvane
