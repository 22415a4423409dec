/*
 * Carries the state that vehicles share through a physics step. The game's calls fill Commands and
 * Force; BeforePhysics spends the force and hands over to Drive, and AfterPhysics takes in the new
 * place. While Tumbling holds a wreck, the wreck moves the vehicle in place of Drive and Move,
 * until Place or Leave ends it. Drawing blends PreviousLook with Look.
 */
#include "Runtime/World/Entities/WorldVehicle.h"

#include "Host/HostError.h"
#include "Runtime/World/Geometry.h"
#include "Runtime/World/Scene.h"

#include <utility>

namespace Korvane::Runtime {
namespace {

// The amount at which the brake is fully on: 0.25 gives half the brake, and 0.5 or more gives all
// of it.
constexpr float FullBrake = 0.5F;
constexpr float StuckSpeed = 20;
/// The speed at which each gear runs out, as a share of the top speed.
constexpr std::array GearTops{0.28F, 0.5F, 0.7F, 0.88F, 1.3F};

} // namespace

std::shared_ptr<WorldVehicle> ToWorldVehicle(const VehicleRef& vehicle) {
    if (!vehicle)
        throw HostError("A vehicle is needed, and none was given");
    // The cast is not checked at run time, so the handle must really belong to a WorldVehicle.
    return std::static_pointer_cast<WorldVehicle>(vehicle);
}

VehicleView VehicleIdentity::Show(const VehicleLook& look) const {
    VehicleView view = look.ToView(Definition->Shape);
    view.ID = ID;
    view.Definition = Definition;
    view.Skin = Skin;
    return view;
}

void WorldVehicle::SetVelocity(Vector velocity) {
    Velocity = velocity;
    // AfterPhysics copies the wreck's velocity over Velocity, so a change made to Velocity alone
    // would be lost.
    if (Tumbling)
        Tumbling->SetVelocity(velocity);
}

void WorldVehicle::Disable() {
    Enabled = false;
    SetVelocity(VectorZero);
}

void WorldVehicle::KillDriver() {
    // An enabled driver hands its state on, so the vehicle stays enabled, with input, once the
    // driver is gone.
    if (Pilot && Pilot->Enabled)
        Enabled = InputEnabled = true;
    Pilot.reset();
}

int WorldVehicle::GetBestGear() const {
    const float share = GetLocalSpeed() / GetDefinition().Tuning.TopSpeed;
    // The last limit is left out of the search, so a share above 0.88 gives gear 5 however fast it
    // is. A share of 0.6 stops at 0.7, index 2, which is gear 3; rolling backwards gives gear 1.
    return 1 + static_cast<int>(std::lower_bound(GearTops.begin(), GearTops.end() - 1, share) - GearTops.begin());
}

void WorldVehicle::Accelerate(float amount) {
    Commands.Throttle = std::clamp(amount, 0.0F, 1.0F);
}

void WorldVehicle::Brake(float amount) {
    Commands.Brake = std::clamp(amount / FullBrake, 0.0F, 1.0F);
}

void WorldVehicle::Steer(float value) {
    Commands.Steer = std::clamp(value, -1.0F, 1.0F);
}

void WorldVehicle::StartTimedBoost(double seconds) {
    // Replaces what is left of an earlier boost and does not add to it.
    BoostLeft = seconds;
}

void WorldVehicle::SetCollisionCallback(std::function<void(const VehicleRef&)> callback) {
    Bumped = std::move(callback);
}

void WorldVehicle::ReportBump(const VehicleRef& other) const {
    // Calls a copy, so that a callback which replaces or clears Bumped does not destroy itself
    // while it runs.
    if (const auto callback = Bumped)
        callback(other);
}

Vector WorldVehicle::GetHelperPos(std::string_view name) const {
    if (name != "DRIVER" && name != "DRIVERA")
        throw HostError(GetDefinition().ID + " has no point " + std::string(name));
    return GetDefinition().Shape.Seat;
}

bool WorldVehicle::IsStuck() const {
    return Applied.Throttle > 0.5F && Applied.Brake < 0.5F && GetSpeed() < StuckSpeed;
}

void WorldVehicle::Topple() {
    if (Home && !Tumbling)
        Tumbling.emplace(Home->GetPhysics(), GetDefinition().Shape, GetDefinition().Tuning.Mass, Look.GetBody(),
                         Velocity);
}

void WorldVehicle::Place(const Matrix34& matrix, Vector velocity) {
    Tumbling.reset();
    Look = PreviousLook = {.Matrix = matrix};
    Velocity = velocity;
}

void WorldVehicle::Leave() {
    Tumbling.reset();
    Progress.reset();
    Bumped = nullptr;
    SceneMember::Leave();
}

void WorldVehicle::BeforePhysics() {
    PreviousLook = Look;
    Crashed = false;
    // Half a step of tolerance keeps rounding in the countdown from adding a step: 0.05 seconds
    // last three steps.
    Commands.Boost = BoostLeft > StepTime / 2;
    BoostLeft -= StepTime;
    // Forces add up between steps and are spent once. A force of 1200 on a mass of 200 adds 1200 /
    // 200 / 60 = 0.1 to the velocity.
    if (Force != VectorZero)
        SetVelocity(Velocity + std::exchange(Force, VectorZero) * (StepTime / GetDefinition().Tuning.Mass));

    if (Tumbling) {
        // Cleared so that Show and IsStuck do not go on seeing the controls from before the crash.
        Applied = {};
        Tumbling->SetFriction(Friction, AngularFriction);
    } else {
        Drive();
    }
}

void WorldVehicle::AfterPhysics() {
    if (!Tumbling)
        return Move();
    Tumbling->Settle();
    Velocity = Tumbling->GetVelocity();
    // The lean is now part of the matrix.
    PreviousLook = {.Matrix = Look.GetBody(), .WheelAngle = Look.WheelAngle};
    // Changes last, because PreviousLook is taken from its old value.
    Look = {.Matrix = Tumbling->GetMatrix(), .WheelAngle = Look.WheelAngle};
}

void WorldVehicle::MoveTo(const Matrix34& matrix, Vector velocity) {
    Look = Look.Next(GetDefinition(), matrix, velocity);
    Velocity = velocity;
    for (const std::size_t wheel : {0, 1}) {
        // Wheel 0 lies ahead, along -Z, and wheel 1 behind: a wheelbase of 14 puts them at -7 and
        // 7.
        const Vector tread = matrix.TransformPoint(VectorZ * GetDefinition().Shape.Wheelbase / (wheel == 0 ? -2 : 2));
        Look.Clearances[wheel] = tread.Y - Home->Setting.GroundHeight(tread);
    }
}

void WorldVehicle::Show(WorldSnapshot& snapshot, float blend) const {
    VehicleView view = Identity.Show(GetLook(blend));
    view.Velocity = Velocity;
    view.Gear = GetBestGear();
    // Revs are the share of this gear's own limit: at 0.6 of the top speed in gear 3 they are 0.6
    // / 0.7, about 0.86.
    const float gearSpeed = GearTops[static_cast<std::size_t>(view.Gear - 1)] * GetDefinition().Tuning.TopSpeed;
    const float racing = view.OnGround ? 0 : 0.12F * Applied.Throttle;
    view.Revs = Tumbling ? 0 : std::clamp(GetLocalSpeed() / gearSpeed + racing, 0.0F, 1.0F);
    view.Throttle = Applied.Throttle;
    view.Volume = Volume;
    view.Boosting = Applied.Boost;
    if (const auto& track = Home->Setting.Circuit) {
        const TrackPosition position = track->Locate(view.Body.Translation);
        view.OnRoad = std::abs(position.Offset) < track->SampleAt(position.Distance).HalfWidth;
    }
    snapshot.Vehicles.push_back(std::move(view));
}

} // namespace Korvane::Runtime
