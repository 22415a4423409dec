/*
 * Puts a driver on a vehicle through a seat that both share: Init hands it over, and Enable and
 * Leave switch its flag, which the vehicle then sees without being told.
 */
#pragma once

#include "Runtime/World/Entities/WorldVehicle.h"

namespace Korvane::Runtime {

class WorldDriver final : public Driver, public SceneMember {
public:
    WorldDriver(const VehicleRef& vehicle, DriverSeat seat)
        : Driven(ToWorldVehicle(vehicle)), Seat(std::make_shared<DriverSeat>(seat)) {}

    void Init() override { Driven->SetDriver(Seat); }
    void Enable() override { Seat->Enabled = true; }

    std::string_view GetKindName() const override { return "Driver"; }
    void Leave() override {
        Seat->Enabled = false;
        SceneMember::Leave();
    }

private:
    std::shared_ptr<WorldVehicle> Driven;
    std::shared_ptr<DriverSeat> Seat;
};

} // namespace Korvane::Runtime
