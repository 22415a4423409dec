#pragma once

#include "Runtime/World/Physics/PhysicsWorld.h"
#include "Runtime/World/Skeleton.h"

#include <memory>
#include <vector>

class btTypedConstraint;

namespace Korvane::Runtime {

class RigidBody;

/// A thrown rider: a trunk and eight limbs, joined as they stood in the pose that it was thrown from.
class Ragdoll {
public:
    Ragdoll(PhysicsWorld& world, const Skeleton& pose, Vector velocity, Vector spin);
    ~Ragdoll();

    /// After the world's step.
    void Settle();
    Skeleton GetPose() const;

private:
    PhysicsWorld& World;
    /// Each joint in the frame of the limb that carries it; torso and head in the trunk's.
    Skeleton Rest;
    std::vector<std::unique_ptr<RigidBody>> Limbs;
    std::vector<std::unique_ptr<btTypedConstraint>> Sockets;
};

} // namespace Korvane::Runtime
