#pragma once

#include "Runtime/World/Entities/WorldVehicle.h"

namespace Korvane::Runtime {

/// A vehicle that physics moves, under the riding commands or a driver.
class RiddenVehicle final : public WorldVehicle {
public:
    using WorldVehicle::WorldVehicle;

    void Respawn() override;
    void Leave() override;
    bool IsGhost() const override { return false; }
    void Topple() override;
    void Sidestep(float distance) override;

    /// What the autopilot would do now; nothing in a scene without a track.
    Controls Plan() const;

private:
    void Place(const Matrix34& matrix, Vector velocity) override;
    void Drive() override;
    void Move() override;
    Controls ChooseControls() const;
    Matrix34 FindClearSpot(const Track& track, float distance) const;

    /// Made anew after every placing.
    std::optional<Chassis> Wheels;
};

} // namespace Korvane::Runtime
