/*
 * Turns a pose into nine capsules, one for each bone in the table, joined by cone-twist
 * constraints, and turns the moved capsules back into a pose. The constructor records each joint
 * in the frame of the limb that carries it, and GetPose applies those records to where the limbs
 * are now. Until the first step it therefore gives back the pose of the throw.
 */
#include "Runtime/World/Physics/Ragdoll.h"

#include "Runtime/World/Physics/Bullet.h"
#include "Runtime/World/Physics/RigidBody.h"

namespace Korvane::Runtime {
namespace {

using enum Joint;

struct Limb {
    Joint From;
    Joint To;
    // An index into the table. A parent must stand before its children, because the constructor
    // looks it up among the limbs already made; the trunk's own entry is not used.
    std::size_t Parent;
    float Radius;
    float Mass;
};

constexpr std::array<Limb, 9> LimbTable{{
    {Pelvis, Head, 0, 1.7F, 30},
    {LeftShoulder, LeftElbow, 0, 0.8F, 5},
    {LeftElbow, LeftWrist, 1, 0.8F, 4},
    {RightShoulder, RightElbow, 0, 0.8F, 5},
    {RightElbow, RightWrist, 3, 0.8F, 4},
    {LeftHip, LeftKnee, 0, 1, 8},
    {LeftKnee, LeftAnkle, 5, 1, 6},
    {RightHip, RightKnee, 0, 1, 8},
    {RightKnee, RightAnkle, 7, 1, 6},
}};

constexpr float SwingLimit = 1.1F;
constexpr float TwistLimit = 0.4F;

/// The limb that ends in the joint; the trunk for any other.
std::size_t CarrierOf(Joint joint) {
    // LeftWrist ends limb 2 and moves with it. Shoulders, hips and pelvis end no limb, so they go
    // with the trunk.
    const auto found = std::ranges::find(LimbTable, joint, &Limb::To);
    return found == LimbTable.end() ? 0 : static_cast<std::size_t>(found - LimbTable.begin());
}

/// At `origin`, with X along the bone, as Bullet's cone joints want it.
Matrix34 AlongBone(Vector origin, Vector bone) {
    btVector3 up;
    btVector3 direction;
    // Fills in two unit vectors square to the bone and to each other. It needs a unit vector, and
    // so a bone with some length.
    btPlaneSpace1(ToBullet(bone.Normalize()), up, direction);
    return {bone.Normalize(), FromBullet(up), FromBullet(direction), origin};
}

} // namespace

Ragdoll::Ragdoll(PhysicsWorld& world, const Skeleton& pose, Vector velocity, Vector spin) : World(world) {
    for (const Limb& limb : LimbTable) {
        const Vector bone = pose[limb.To] - pose[limb.From];
        const Vector middle = pose[limb.From] + bone / 2;
        // Bullet's capsule length runs between the centres of its round ends, so those centres
        // fall on the two joints and the caps reach past them.
        auto shape = std::make_unique<btCapsuleShapeX>(limb.Radius / UnitsPerMetre, bone.Length() / UnitsPerMetre);
        RigidBody& body = *Limbs.emplace_back(std::make_unique<RigidBody>(
            world.GetDynamics(), BodyKind::Debris, std::move(shape), limb.Mass, AlongBone(middle, bone)));
        // Each middle gets the speed that it would have on a rigid body turning about the pelvis,
        // so the joints are not torn apart at the start.
        body.SetVelocity(velocity + spin.Cross(middle - pose[Pelvis]));
        body.SetSpin(spin);
        body.SetDamping(0.5F, 0.9F);
        // In metres and radians a second, above Bullet's defaults, so that a limb falls asleep
        // while it still creeps a little.
        body.GetBody().setSleepingThresholds(1.6F, 3);
        if (Limbs.size() == 1)
            continue;

        RigidBody& parent = *Limbs[limb.Parent];
        // One socket is expressed in the frames of both bodies, so the constraint starts without
        // error, and its limits count from the pose of the throw and not from a neutral stance.
        const Matrix34 socket = AlongBone(pose[limb.From], bone);
        auto cone = std::make_unique<btConeTwistConstraint>(parent.GetBody(), body.GetBody(),
                                                            ToMetres(parent.GetMatrix().Inverse() * socket),
                                                            ToMetres(body.GetMatrix().Inverse() * socket));
        cone->setLimit(SwingLimit, SwingLimit, TwistLimit);
        world.GetDynamics().addConstraint(cone.get());
        Sockets.push_back(std::move(cone));
    }

    for (std::size_t i = 0; i < JointCount; i++)
        Rest.Joints[i] = Limbs[CarrierOf(static_cast<Joint>(i))]->GetMatrix().Inverse().TransformPoint(pose.Joints[i]);
    Rest.Torso = Limbs.front()->GetMatrix().Inverse() * pose.Torso;
    Rest.Head = Limbs.front()->GetMatrix().Inverse() * pose.Head;
}

Ragdoll::~Ragdoll() {
    // The world keeps bare pointers to the constraints, so they leave it before Sockets frees them
    // and before the limbs go.
    for (const auto& socket : Sockets)
        World.GetDynamics().removeConstraint(socket.get());
}

void Ragdoll::Settle() {
    for (const auto& limb : Limbs)
        if (limb->GetBody().isActive())
            limb->KeepAbove(World.GetStage().GroundHeight(limb->GetMatrix().Translation) + 0.3F);
}

Skeleton Ragdoll::GetPose() const {
    const Matrix34 trunk = Limbs.front()->GetMatrix();
    Skeleton pose{.Torso = trunk * Rest.Torso, .Head = trunk * Rest.Head};
    for (std::size_t i = 0; i < JointCount; i++)
        pose.Joints[i] = Limbs[CarrierOf(static_cast<Joint>(i))]->GetMatrix().TransformPoint(Rest.Joints[i]);
    return pose;
}

} // namespace Korvane::Runtime
