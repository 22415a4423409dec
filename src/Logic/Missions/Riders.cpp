/*
 * Seats riders, throws them off and changes their drivers. HandToAutopilot clears the old driver,
 * installs the host's through SetDriver and only then enables vehicle and driver.
 */
#include "Logic/Missions/Riders.h"

namespace Korvane {
namespace {

constexpr float TumblingFriction = 500;
constexpr float TumblingAngularFriction = 2500;
constexpr float LaunchLift = 300000;
constexpr float LaunchScatter = 10;

} // namespace

void SeatRider(Core& engine, RacePlayer& rider, std::string_view helperName) {
    // Without a scale the figure stays where the host has seated it.
    if (const double scale = engine.Host.Settings.GetNumber("CharacterScale").value_or(0); scale != 0) {
        // The offset counts in the figure's own scaled units: a helper at height 90 with a scale
        // of 1.5 gives 60.
        const Vector seat = rider.Car->GetMesh().GetHelperPos(helperName) / static_cast<float>(scale);
        rider.Character->SetOffsetMatrix(MatrixIdentity.Translate(seat));
    }
}

void ThrowOff(Core& engine, RacePlayer& rider) {
    // An opponent's vehicle is taken off input and put under physics before the launch; the
    // human's skips this and keeps its friction too.
    if (!rider.Human) {
        rider.Car->DisableInput();
        rider.Car->EnablePhysics();
    }
    rider.Character->Launch();
    if (!rider.Human) {
        rider.Car->SetFriction(TumblingFriction);
        rider.Car->SetAngularFriction(TumblingAngularFriction);
    }
    const auto scatter = [&] { return static_cast<float>(engine.Random.Fraction()) * LaunchScatter; };
    rider.Car->AddForce({scatter(), LaunchLift, scatter()});
}

void SetDriver(Core& engine, RacePlayer& rider, DriverRef driver) {
    rider.Driver = std::move(driver);
    engine.Host.World.GetEntityScene().AddEntity(rider.Driver);
    rider.Driver->Init();
}

void HandToAutopilot(Core& engine, RacePlayer& rider) {
    rider.Car->KillDriver();
    SetDriver(engine, rider, engine.Host.World.SmartRaceDriver(rider.Car));
    rider.Car->EnableInput();
    rider.Car->Enable();
    rider.Driver->Enable();
}

} // namespace Korvane
