/*
 * Moves a vehicle along recorded runs. `LoadReplay` appends runs, of which the last one repeats if
 * there are several. `Move` advances the playhead by one step, scaled by the speed factor and by
 * the momentum, which a respawn lowers and time restores. A sidestep shifts the vehicle off the
 * recorded line and fades away.
 */
#include "Runtime/World/Entities/GhostVehicle.h"

#include "Runtime/World/Geometry.h"

namespace Korvane::Runtime {
namespace {

constexpr float HighestSpeedMult = 10;
constexpr float MomentumAfterCrash = 0.35F;
constexpr float GatherSpeedRate = 1.4F;
constexpr float FarthestAside = 9;
constexpr float ReturnToLaneRate = 1.2F;
constexpr int LongestCatchUpSteps = 240;

} // namespace

GhostVehicle::GhostVehicle(VehicleIdentity identity, const WorldServices& services)
    : WorldVehicle(std::move(identity)), Files(services.Files), Console(services.Console) {}

bool GhostVehicle::LoadReplay(std::string_view fileName) {
    auto run = GhostRun::Decode(Files.Read(fileName).value_or(""));
    if (!run) {
        Console.Print("^1The ghost " + std::string(fileName) + " is missing or damaged");
        return false;
    }
    // The run before is joined to the new one, and the new one to its own start, since it repeats
    // until another is loaded.
    if (!Runs.empty()) {
        Runs.back().LeadInto(*run);
        run->LeadInto(*run);
    }
    Runs.push_back(std::move(*run));
    return true;
}

void GhostVehicle::SetSpeedMult(float factor) {
    // Zero, a negative factor or NaN makes the ghost stand still.
    SpeedMult = factor > 0 ? std::min(factor, HighestSpeedMult) : 0;
}

void GhostVehicle::DisablePhysics() {
    if (IsTumbling())
        Respawn();
}

void GhostVehicle::Respawn() {
    // Without a run it is set upright where it is. The sliver of Z still gives a heading when the
    // vehicle points straight up or down.
    if (Runs.empty())
        return Place(Standing(GetPos(), Level(-GetMatrix().Direction) - VectorZ * 1e-3F), VectorZero);
    // It takes up its run beside the place that it has slid to.
    const auto distanceAt = [&](Cue cue) { return MatrixAt(cue).Translation.DistanceTo(GetPos()); };
    // Goes forward while the next step is nearer to the vehicle, and gives up after 240 steps.
    for (int i = 0; i < LongestCatchUpSteps && distanceAt(Later(Playhead, StepTime)) < distanceAt(Playhead); i++)
        Playhead = Later(Playhead, StepTime);
    Momentum = MomentumAfterCrash;
    Aside = 0;
    Place(MatrixAt(Playhead), VectorZero);
}

void GhostVehicle::Sidestep(float distance) {
    Aside = std::clamp(Aside + distance, -FarthestAside, FarthestAside);
}

GhostVehicle::Cue GhostVehicle::Later(Cue cue, float seconds) const {
    cue.Time += seconds;
    // A lap from the grid cannot repeat, so a ghost without a flying lap stops at its end.
    while (Runs.size() > 1 && cue.Time >= Runs[cue.Run].GetDuration()) {
        // With runs of 60 and 50 seconds, second 61 of the first becomes second 1 of the second,
        // and second 50 of that becomes its second 0.
        cue.Time -= Runs[cue.Run].GetDuration();
        cue.Run = std::min(cue.Run + 1, Runs.size() - 1);
    }
    return cue;
}

void GhostVehicle::Move() {
    if (!Enabled || Runs.empty())
        return MoveTo(GetMatrix(), VectorZero);
    Applied.Throttle = 1;
    // Before the playhead moves, so this step already uses the regained speed.
    Momentum = Follow(Momentum, 1.0F, GatherSpeedRate);
    Aside = Follow(Aside, 0.0F, ReturnToLaneRate);

    const Vector before = MatrixAt(Playhead).Translation;
    Playhead = Later(Playhead, StepTime * SpeedMult * Momentum);
    const Matrix34 matrix = MatrixAt(Playhead);
    // The velocity is that along the recorded line; the shift aside is not part of it.
    MoveTo(matrix.Translate(matrix.Right * Aside), (matrix.Translation - before) / StepTime);
}

} // namespace Korvane::Runtime
