/*
 * Moves a vehicle with a physics chassis, under the commands of a player, a script or the
 * autopilot. In a step Drive has to come before Move: it makes the chassis if there is none, picks
 * the controls and applies them, and Move then takes over the resulting matrix and velocity.
 * Placing, toppling and leaving drop the chassis, so the next Drive builds it where the vehicle is
 * by then.
 */
#include "Runtime/World/Entities/RiddenVehicle.h"

#include "Runtime/World/Autopilot.h"
#include "Runtime/World/Geometry.h"
#include "Runtime/World/Scene.h"

namespace Korvane::Runtime {
namespace {

constexpr Controls Parked{.Brake = 1};
/// The speed that one collision must take away to throw the rider.
constexpr float HardCrash = 130;
constexpr float RespawnSpeed = 120;
// In order of preference: of lanes with equal room the first wins, so a clear racing line is taken
// before any other.
constexpr std::array RespawnLanes{0.0F, -22.0F, 22.0F, -44.0F, 44.0F};
constexpr float RoomToRespawn = 40;

/// The brake takes the throttle away as it goes down.
Controls AddPlayerKeys(Controls commands, const ActionPressure& pressAction) {
    const float brake = pressAction("ReverseKey");
    // With the key at 0.25, a full throttle drops to 0.75 and the brake is at least 0.25.
    commands.Throttle *= 1 - brake;
    commands.Brake = std::max(commands.Brake, brake);
    commands.Boost = commands.Boost || pressAction("BoostKey") >= 0.5F;
    return commands;
}

} // namespace

void RiddenVehicle::Respawn() {
    if (!Home)
        return;
    const auto& track = Home->Setting.Circuit;
    if (!track)
        return Place(MatrixIdentity.Translate(Level(GetPos())), VectorZero);
    const Matrix34 spot =
        FindClearSpot(*track, Progress ? Progress->GetLastGoodPlace() : track->Locate(GetPos()).Distance);
    // Direction points to the rear, so the negative speed sends the vehicle forwards. One that is
    // not enabled yet is placed at rest.
    Place(spot, spot.Direction * (Enabled ? -RespawnSpeed : 0));
}

Matrix34 RiddenVehicle::FindClearSpot(const Track& track, float distance) const {
    const auto spotIn = [&](float lane) {
        return track.MatrixAt({distance, track.SampleAt(distance).RacingLine + lane});
    };
    // The distance to the nearest other vehicle, capped so that all lanes with enough room count
    // the same. With one rival 10 to the plus side of the racing line, the lanes give 10, 32, 12,
    // 40 and 34, and -44 is chosen.
    const auto roomIn = [&](float lane) {
        float room = RoomToRespawn;
        for (const auto& other : Home->GetVehicles())
            if (other.get() != this)
                room = std::min(room, other->GetPos().DistanceTo(spotIn(lane).Translation));
        return room;
    };
    return spotIn(*std::ranges::max_element(RespawnLanes, {}, roomIn));
}

void RiddenVehicle::Leave() {
    Wheels.reset();
    WorldVehicle::Leave();
}

void RiddenVehicle::Topple() {
    Wheels.reset();
    WorldVehicle::Topple();
}

void RiddenVehicle::Sidestep(float distance) {
    if (Wheels)
        Wheels->Shift(Level(GetMatrix().Right) * distance);
}

Controls RiddenVehicle::Plan() const {
    if (!Home || !Home->Setting.Circuit)
        return {};
    return PlanRide(*Home->Setting.Circuit, GetDefinition().Tuning, GetMatrix(), GetVelocity(),
                    // The boost would spoil the timing of a rolling start.
                    Enabled ? RidingStyle{} : RidingStyle{.CruiseSpeed = GetDefinition().Tuning.TopSpeed});
}

void RiddenVehicle::Place(const Matrix34& matrix, Vector velocity) {
    Wheels.reset();
    WorldVehicle::Place(matrix, velocity);
}

// An enabled driver comes before everything else, even before the vehicle itself is enabled.
// Without one, the vehicle holds its brake until it is enabled and then coasts while input is off.
Controls RiddenVehicle::ChooseControls() const {
    if (Pilot && Pilot->Enabled)
        return Pilot->Autopilot ? Plan() : Commands;
    if (!Enabled)
        return Parked;
    if (!InputEnabled)
        return {};
    return Pilot && Pilot->PressAction ? AddPlayerKeys(Commands, Pilot->PressAction) : Commands;
}

void RiddenVehicle::Drive() {
    if (!Wheels)
        Wheels.emplace(Home->GetPhysics(), GetDefinition(), GetMatrix());
    Applied = ChooseControls();
    // The velocity may have been changed from outside since the last step, as when vehicles
    // jostle, and the chassis has to start from that.
    Wheels->SetVelocity(GetVelocity());
    Wheels->Drive(Applied);
}

void RiddenVehicle::Move() {
    Crashed = Wheels->Settle() > HardCrash;
    MoveTo(Wheels->GetMatrix(), Wheels->GetVelocity());
}

} // namespace Korvane::Runtime
