#pragma once

#include "Runtime/World/Physics/PhysicsWorld.h"
#include "Runtime/World/Physics/RigidBody.h"

namespace Korvane::Runtime {

/// A vehicle that has lost its rider and tumbles freely.
class Wreck {
public:
    Wreck(PhysicsWorld& world, const VehicleShape& shape, float mass, const Matrix34& matrix, Vector velocity);

    /// 500 and 2500 bring it to rest within a second or so.
    void SetFriction(float linear, float angular);
    /// After the world's step.
    void Settle();

    Matrix34 GetMatrix() const;
    Vector GetVelocity() const { return Body.GetVelocity(); }
    void SetVelocity(Vector velocity) { Body.SetVelocity(velocity); }

private:
    const Stage& Setting;
    Vector Centre;
    RigidBody Body;
};

} // namespace Korvane::Runtime
