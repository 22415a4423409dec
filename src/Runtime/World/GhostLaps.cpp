/*
 * Makes ghost runs by letting the autopilot ride a simulated vehicle round a circuit.
 * RideGhostLaps plans, steps and records in a physics world of its own until one lap is covered,
 * cuts the tape, and rides on to the end of the second.
 */
#include "Runtime/World/GhostLaps.h"

#include "Host/HostError.h"
#include "Runtime/World/Autopilot.h"
#include "Runtime/World/Geometry.h"

namespace Korvane::Runtime {
namespace {

/// By slot, from the first ghost's on. A field of any size has a quick rider and a slow one.
constexpr std::array PaceShares{0.97F, 1.0F, 0.93F, 0.955F, 0.985F, 0.915F, 0.945F};
constexpr std::string_view GhostVehicle = "KorvaneCar02";
constexpr float SlowestLapSpeed = 100;

} // namespace

std::string GhostFileName(std::string_view track, int slot, int lap) {
    return "Replays/" + std::string(track) + "_" + std::to_string(slot) + ".ghost" + std::to_string(lap);
}

std::array<GhostRun, 2> RideGhostLaps(const FileSystem& files, const Stage& stage, int slot) {
    const Track& track = *stage.Circuit;
    const VehicleDefinition vehicle = LoadVehicleDefinition(files, GhostVehicle);
    // Slots count from 1, but pace shares start at the first ghost's: slot 2 takes 0.97, a cruise
    // speed of about 325. A slot outside either table makes `at` throw.
    const RidingStyle style{.Lane = StartSlots.at(static_cast<std::size_t>(slot - 1)).Lane,
                            .CruiseSpeed = GhostPace * PaceShares.at(static_cast<std::size_t>(slot - FirstGhostSlot))};

    PhysicsWorld world(stage);
    Chassis chassis(world, vehicle, stage.Placements.at(PlayerPlacement(slot)));
    Matrix34 matrix = chassis.GetMatrix();
    GhostTape tape;
    tape.Record(matrix);

    float covered = track.DistanceBetween(0, track.Locate(matrix.Translation).Distance);
    const auto rideTo = [&](float goal) {
        for (float time = 0; covered < goal; time += StepTime) {
            // The limit starts afresh for each lap: a length of 5000 allows 50 seconds.
            if (time > track.Length / SlowestLapSpeed)
                throw HostError("The ghost of slot " + std::to_string(slot) + " does not get round " + track.Name);
            chassis.Drive(PlanRide(track, vehicle.Tuning, matrix, chassis.GetVelocity(), style));
            world.Step();
            chassis.Settle();
            matrix = chassis.GetMatrix();
            tape.Record(matrix);
            // Summed from moves, as a place on the circuit does not tell the laps apart.
            covered += track.DistanceBetween(covered, track.Locate(matrix.Translation).Distance);
        }
        return tape.Cut().value();
    };
    // Braces are evaluated from left to right, so the second lap goes on from the state that the
    // first one left.
    return {rideTo(track.Length), rideTo(2 * track.Length)};
}

} // namespace Korvane::Runtime
