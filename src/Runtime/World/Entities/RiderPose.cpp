/*
 * Works out where the joints of a rider are, seated or standing, from a few numbers instead of
 * recorded animation. PoseSeated and PoseStanding fill a Stance with the pelvis, the angles and
 * the targets for hands and feet; Assemble lets a running gesture change it, then builds the spine
 * and lets each limb reach for its target. Nothing is kept between calls, so the same arguments
 * give the same pose. Blend mixes two finished poses.
 */
#include "Runtime/World/Entities/RiderPose.h"

#include "Host/HostError.h"
#include "Host/Text.h"
#include "Runtime/World/Geometry.h"

namespace Korvane::Runtime {
namespace {

using enum Joint;

struct GestureFile {
    std::string_view Name;
    float Seconds;
};

/// In the order of `Gesture`.
constexpr std::array<GestureFile, 6> GestureFiles{{{"HitL.QVA", 1.4F},
                                                   {"HitR.QVA", 1.4F},
                                                   {"ThrowF.QVA", 1.4F},
                                                   {"Garage.QVA", 6},
                                                   {"Garage2.QVA", 6},
                                                   {"Garage3.QVA", 6}}};
constexpr int ModelCount = 9;

struct Side {
    float Sign;
    Joint Shoulder, Elbow, Wrist, Hip, Knee, Ankle;
};
constexpr std::array<Side, 2> Sides{{{-1, LeftShoulder, LeftElbow, LeftWrist, LeftHip, LeftKnee, LeftAnkle},
                                     {1, RightShoulder, RightElbow, RightWrist, RightHip, RightKnee, RightAnkle}}};

/// What a pose is made from, in the rider's own frame. Angles are in radians, and pairs are left, then right.
struct Stance {
    Vector Pelvis;
    float Bend = 0;   ///< Forwards.
    float Tilt = 0;   ///< To the right.
    float Glance = 0; ///< To the right.
    std::array<Vector, 2> Hands;
    std::array<Vector, 2> Feet;
};

// Turns a point given for the right side into its twin on the left when the sign is -1.
constexpr Vector Mirror(Vector right, float sign) {
    return {right.X * sign, right.Y, right.Z};
}

/// The fist is drawn back, flies out at half a second, stays there for as long as a punch can land, and returns.
void Strike(Stance& stance, std::size_t hand, Vector blow, float seconds) {
    const float sign = Sides[hand].Sign;
    // Back at 0 at 1.4 seconds, the length of the striking gestures, so the hand has returned when
    // the gesture ends or starts over.
    const float raised = SmoothStep(0, 0.2F, seconds) - SmoothStep(1.1F, 1.4F, seconds);
    const float struck = SmoothStep(0.38F, 0.52F, seconds);
    const Vector fist = stance.Pelvis + Mirror(Mix(Vector{1.2F, 6, -2.6F}, blow, struck), sign);
    stance.Hands[hand] = Mix(stance.Hands[hand], fist, raised);
    stance.Bend = Mix(stance.Bend, 0.35F, raised);
    // The body first leans away from the blow and then into it. For a punch with X at 10 that goes
    // from 0.15 radians away to 0.4 towards; for a throw with X at 2, to 0.08.
    stance.Tilt += sign * raised * Mix(-0.15F, 0.04F * blow.X, struck);
    // Replaces the glance into the corner, where the tilt above is added to the one from steering.
    stance.Glance = sign * raised * 0.1F * blow.X;
}

// Changes the stance for the moment of the gesture that is due, or leaves it alone once all
// repeats are over. A gesture of 1.4 seconds with a Count of 2 ends 2.8 seconds after its start. A
// negative Count never ends, and a Count of 0 shows nothing.
void Perform(Stance& stance, const Performance& performance, double time) {
    const float length = GestureFiles[static_cast<std::size_t>(performance.Shown)].Seconds;
    // Before its start a gesture holds its first moment.
    const double elapsed = std::max(0.0, time - performance.Start);
    if (performance.Count >= 0 && elapsed >= length * static_cast<float>(performance.Count))
        return;
    // The remainder is taken in double and only then narrowed, so a gesture that has looped for a
    // long time still moves smoothly.
    const auto seconds = static_cast<float>(std::fmod(elapsed, length));
    // One full turn per playing. The sines below use whole multiples of it, so they end where they
    // began and a loop shows no jump.
    const float cycle = 2 * Pi * seconds / length;
    // The hand goes up between 1 and 1.6 seconds and is down again at 4, well inside the 6 seconds
    // of these gestures.
    const float greeting = SmoothStep(1, 1.6F, seconds) - SmoothStep(3.4F, 4, seconds);
    const auto idle = [&] {
        stance.Bend = stance.Bend * 0.7F + 0.02F * std::sin(2 * cycle);
        stance.Glance = 0.45F * std::sin(cycle);
    };

    switch (performance.Shown) {
    case Gesture::PunchLeft: return Strike(stance, 0, {10, 4.6F, -2}, seconds);
    case Gesture::PunchRight: return Strike(stance, 1, {10, 4.6F, -2}, seconds);
    case Gesture::Throw: return Strike(stance, 1, {2, 7, -9}, seconds);
    case Gesture::Relax: stance.Hands[0] = stance.Pelvis + Vector{-2.3F, 0.9F, -1}; return idle();
    case Gesture::Wave:
        stance.Hands[1] = Mix(stance.Hands[1], stance.Pelvis + Vector{4.6F + std::sin(9 * cycle), 9, -2.5F}, greeting);
        return idle();
    case Gesture::Cheer:
        stance.Hands[0] = Mix(stance.Hands[0], stance.Pelvis + Vector{-3, 9.6F + std::sin(8 * cycle), -2.5F}, greeting);
        return idle();
    }
}

/// The middle joint and the end of a limb of two equal bones that reaches for a target.
std::array<Vector, 2> Reach(Vector root, Vector target, float boneLength, Vector bendTowards) {
    const Vector along = root.DirectionTo(target);
    // Half the distance from root to end. Keeping it below the bone length leaves the limb
    // slightly bent and the root below positive. With bones of 4, a target 6 away is reached
    // exactly; one 10 away is not, and the limb ends at 7.92 on the line towards it.
    const float half = std::min(root.DistanceTo(target) / 2, boneLength * 0.99F);
    // The part of the wanted bend that lies across the limb, so bendTowards must not run along it.
    const Vector out = (bendTowards - along * bendTowards.Dot(along)).Normalize();
    // Pythagoras gives how far the middle joint stands out: with bones of 4 and a half distance of
    // 3, about 2.65.
    return {root + along * half + out * std::sqrt(Square(boneLength) - Square(half)), root + along * (2 * half)};
}

// Takes the stance by value, since the gesture changes it. The order matters: the limbs start from
// shoulders and hips, which need the torso and the pelvis.
Skeleton Assemble(Stance stance, const Matrix34& frame, const std::optional<Performance>& performance, double time) {
    if (performance)
        Perform(stance, *performance, time);
    const Matrix34 hips = frame * MatrixIdentity.Translate(stance.Pelvis);
    // Only the torso bends and tilts. The hips keep to the frame, and so do the targets of hands
    // and feet, so the hands stay on the grips while the body moves.
    Skeleton pose{.Torso = hips.RotateLocal(VectorZ, -stance.Tilt).RotateLocal(VectorX, -stance.Bend)};
    pose[Pelvis] = hips.Translation;
    pose[Neck] = pose.Torso.TransformPoint(VectorY * Skeleton::SpineLength);
    // The neck points halfway between the torso's up and the frame's, so the head is carried more
    // upright than the back.
    pose[Head] = pose[Neck] + (pose.Torso.Up + frame.Up).Normalize() * Skeleton::NeckLength;
    // The head does not take over the bend or tilt of the torso, so the rider keeps looking ahead.
    pose.Head = frame.RotateLocal(VectorY, -stance.Glance);
    pose.Head.Translation = pose[Head];

    for (std::size_t i = 0; i < Sides.size(); i++) {
        const Side& side = Sides[i];
        const auto place = [&](Joint root, Joint middle, Joint end, Vector target, float bone, Vector bend) {
            const auto limb = Reach(pose[root], frame.TransformPoint(target), bone,
                                    frame.TransformDirection(Mirror(bend, side.Sign)));
            pose[middle] = limb[0];
            pose[end] = limb[1];
        };
        pose[side.Shoulder] =
            pose.Torso.TransformPoint({side.Sign * Skeleton::ShoulderWidth / 2, Skeleton::SpineLength - 0.6F, 0});
        pose[side.Hip] = hips.TransformPoint({side.Sign * Skeleton::HipWidth / 2, 0, 0});
        place(side.Shoulder, side.Elbow, side.Wrist, stance.Hands[i], Skeleton::ArmBoneLength, {1, -0.4F, 0.6F});
        place(side.Hip, side.Knee, side.Ankle, stance.Feet[i], Skeleton::LegBoneLength, {0.3F, 0, -1});
    }
    return pose;
}

} // namespace

Gesture FindGesture(std::string_view fileName) {
    // Without a folder find_last_of gives npos, and adding 1 wraps it to 0, which keeps the whole
    // name.
    const std::string_view name = fileName.substr(fileName.find_last_of("/\\") + 1);
    for (std::size_t i = 0; i < GestureFiles.size(); i++)
        if (EqualIgnoringCase(GestureFiles[i].Name, name))
            return static_cast<Gesture>(i);
    throw HostError("Unknown animation " + std::string(fileName));
}

// Compares the whole path, with either kind of slash and in any case. The single digit after the 0
// limits this scheme to nine models.
int FindRiderModel(std::string_view modelPath) {
    std::string path(modelPath);
    std::ranges::replace(path, '\\', '/');
    for (int model = 1; model <= ModelCount; model++)
        if (EqualIgnoringCase(path, "Characters/Player0" + std::to_string(model)))
            return model;
    throw HostError("Unknown rider " + std::string(modelPath));
}

Skeleton PoseSeated(const VehicleShape& shape, Vector seat, const VehicleLook& look,
                    const std::optional<Performance>& performance, double time) {
    // Crouch is split into two amounts, of which at least one is 0. At -1 the pelvis rises by 2
    // and moves 0.6 forwards; at 1 it moves 0.9 back. Both bend the torso further.
    const float standing = std::max(0.0F, -look.Crouch);
    const float tucked = std::max(0.0F, look.Crouch);
    Stance stance{.Pelvis = seat + Vector{look.SteerAngle * 2, 0.9F + 2 * standing, 0.9F * tucked - 0.6F * standing},
                  .Bend = 0.42F + 0.5F * tucked + 0.35F * standing,
                  .Tilt = look.SteerAngle * (shape.WheelTrack > 0 ? 1.1F : 0.2F),
                  .Glance = look.SteerAngle};
    for (std::size_t i = 0; i < Sides.size(); i++) {
        const Vector grip = Mirror(shape.Grip, Sides[i].Sign);
        // The grips turn with the handlebar: in a right turn the right one comes back and the left
        // one goes forwards.
        stance.Hands[i] = grip + VectorZ * (grip.X * std::sin(look.SteerAngle));
        stance.Feet[i] = Mirror(shape.FootPeg, Sides[i].Sign) + VectorY * 0.8F;
    }
    // The leaning body is the frame, so the rider leans with it. That is why the tilt above is
    // small for a vehicle without a wheel track.
    return Assemble(stance, look.GetBody(), performance, time);
}

Skeleton PoseStanding(const Matrix34& ground, const std::optional<Performance>& performance, double time) {
    constexpr Vector Hand{3, 8.2F, -0.6F};
    constexpr Vector Foot{1.8F, 0.8F, 0};
    const Stance stance{.Pelvis = {0, 9.2F, 0}, .Hands = {Mirror(Hand, -1), Hand}, .Feet = {Mirror(Foot, -1), Foot}};
    return Assemble(stance, ground, performance, time);
}

// Joints are mixed one by one in straight lines, so bones may be a little short halfway between
// two different poses.
Skeleton Blend(const Skeleton& from, const Skeleton& to, float share) {
    Skeleton pose{.Torso = Blend(from.Torso, to.Torso, share), .Head = Blend(from.Head, to.Head, share)};
    for (std::size_t i = 0; i < JointCount; i++)
        pose.Joints[i] = Mix(from.Joints[i], to.Joints[i], share);
    return pose;
}

} // namespace Korvane::Runtime
