#pragma once

#include "Host/Matrix34.h"

#include <memory>

class btCollisionShape;
class btDynamicsWorld;
class btRigidBody;

namespace Korvane::Runtime {

/// What a body is, which settles what it collides with.
enum class BodyKind {
    Ground,
    Scenery,
    Bumper, ///< Of a vehicle on its wheels: it hits scenery only, and does not turn.
    Debris, ///< Tumbles over the ground and into scenery.
};

/// A body of the simulation for as long as it lives, handled in world units. Only its shape is in metres.
class RigidBody {
public:
    RigidBody(btDynamicsWorld& world, BodyKind kind, std::unique_ptr<btCollisionShape> shape, float mass = 0,
              const Matrix34& matrix = MatrixIdentity);
    ~RigidBody();

    Matrix34 GetMatrix() const;
    void SetMatrix(const Matrix34& matrix);
    Vector GetVelocity() const;
    void SetVelocity(Vector velocity);
    /// Radians a second about each axis of the world.
    void SetSpin(Vector spin);
    /// The shares of its speed and of its spin that it loses in a second.
    void SetDamping(float linear, float angular);
    /// The ground is a thin sheet, which a small fast body can get through.
    void KeepAbove(float height);

    btRigidBody& GetBody() { return *Body; }

private:
    btDynamicsWorld& World;
    std::unique_ptr<btCollisionShape> Shape;
    std::unique_ptr<btRigidBody> Body;
};

} // namespace Korvane::Runtime
