/*
 * Lets a vehicle tumble as one box of debris. The body sits at the middle of the box, so the
 * constructor shifts the vehicle's matrix by Centre and GetMatrix shifts it back.
 */
#include "Runtime/World/Physics/Wreck.h"

#include "Runtime/World/Physics/Bullet.h"

namespace Korvane::Runtime {
namespace {

constexpr float RollRate = 4.5F;
constexpr float PitchRate = 1.5F;
constexpr float LowestCentre = 1.5F;
// The frictions under which speed and spin fall to about a third in a second.
constexpr float LinearFrictionUnit = 380;
constexpr float AngularFrictionUnit = 2000;

} // namespace

// Centre.Y is also half the box's height, so the box stands on the vehicle's origin: a seat at 10
// gives a box from 0 to 11. Centre must be declared before Body, which reads it.
Wreck::Wreck(PhysicsWorld& world, const VehicleShape& shape, float mass, const Matrix34& matrix, Vector velocity)
    : Setting(world.GetStage()), Centre(0, shape.Seat.Y * 0.55F, 0),
      Body(world.GetDynamics(), BodyKind::Debris,
           std::make_unique<btBoxShape>(ToMetres(Vector{shape.Width * 0.4F, Centre.Y, shape.Length / 2})), mass,
           matrix * MatrixIdentity.Translate(Centre)) {
    // The roll goes over the side towards which the vehicle slides, and the pitch dips the nose.
    const float side = velocity.Dot(matrix.Right) < 0 ? 1 : -1;
    Body.SetVelocity(velocity);
    Body.SetSpin(matrix.Direction * (side * RollRate) - matrix.Right * PitchRate);
}

void Wreck::SetFriction(float linear, float angular) {
    // Maps any friction from 0 up to a share below 1: 500 takes about 73 percent of the speed in a
    // second.
    Body.SetDamping(1 - std::exp(-linear / LinearFrictionUnit), 1 - std::exp(-angular / AngularFrictionUnit));
}

void Wreck::Settle() {
    Body.KeepAbove(Setting.GroundHeight(Body.GetMatrix().Translation) + LowestCentre);
}

Matrix34 Wreck::GetMatrix() const {
    return Body.GetMatrix() * MatrixIdentity.Translate(-Centre);
}

} // namespace Korvane::Runtime
