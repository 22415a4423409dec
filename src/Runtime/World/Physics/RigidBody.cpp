/*
 * Keeps a Bullet body in the world from construction to destruction and converts units on each
 * access. The kind decides, at construction, the collision partners, the friction, whether the
 * body can turn and whether it may sleep.
 */
#include "Runtime/World/Physics/RigidBody.h"

#include "Runtime/World/Physics/Bullet.h"

namespace Korvane::Runtime {
namespace {

constexpr int BitOf(BodyKind kind) {
    return 1 << static_cast<int>(kind);
}

// Bullet lets two bodies collide only if each accepts the other, so the entries must agree in
// pairs. Debris does not meet debris, hence the limbs of a ragdoll pass through each other, and a
// bumper ignores the ground because Chassis deals with that itself.
constexpr int PartnersOf(BodyKind kind) {
    using enum BodyKind;
    switch (kind) {
    case Ground: return BitOf(Debris);
    case Scenery: return BitOf(Debris) | BitOf(Bumper);
    case Bumper: return BitOf(Scenery);
    default: return BitOf(Ground) | BitOf(Scenery);
    }
}

} // namespace

RigidBody::RigidBody(btDynamicsWorld& world, BodyKind kind, std::unique_ptr<btCollisionShape> shape, float mass,
                     const Matrix34& matrix)
    : World(world), Shape(std::move(shape)) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, Shape.get());
    // For the other kinds the inertia stays zero, which Bullet takes as a body that cannot be
    // turned.
    if (kind == BodyKind::Debris)
        Shape->calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = ToMetres(matrix);
    // Bullet multiplies the frictions of two bodies, so a bumper's 0 lets it slide along a trunk
    // without being held.
    info.m_friction = kind == BodyKind::Bumper ? 0 : 0.9F;
    info.m_restitution = 0.45F;
    Body = std::make_unique<btRigidBody>(info);
    if (kind == BodyKind::Bumper)
        Body->setActivationState(DISABLE_DEACTIVATION);
    World.addRigidBody(Body.get(), BitOf(kind), PartnersOf(kind));
}

RigidBody::~RigidBody() {
    // The world holds a bare pointer, so the body must leave before it is freed.
    World.removeRigidBody(Body.get());
}

Matrix34 RigidBody::GetMatrix() const {
    return FromMetres(Body->getWorldTransform());
}

void RigidBody::SetMatrix(const Matrix34& matrix) {
    Body->setCenterOfMassTransform(ToMetres(matrix));
}

Vector RigidBody::GetVelocity() const {
    return FromMetres(Body->getLinearVelocity());
}

void RigidBody::SetVelocity(Vector velocity) {
    Body->setLinearVelocity(ToMetres(velocity));
    // A sleeping body would not move on with its new velocity. SetSpin and SetMatrix do not wake
    // it.
    Body->activate();
}

void RigidBody::SetSpin(Vector spin) {
    Body->setAngularVelocity(ToBullet(spin));
}

void RigidBody::SetDamping(float linear, float angular) {
    Body->setDamping(linear, angular);
}

void RigidBody::KeepAbove(float height) {
    const Matrix34 matrix = GetMatrix();
    if (matrix.Translation.Y >= height)
        return;
    SetMatrix(matrix.Translate(VectorY * (height - matrix.Translation.Y)));
    const Vector velocity = GetVelocity();
    // Only a downward speed is removed, so a body that is already on its way up keeps its bounce.
    SetVelocity({velocity.X, std::max(velocity.Y, 0.0F), velocity.Z});
}

} // namespace Korvane::Runtime
