/*
 * Poses a rider either seated on its mount or, after Launch, as a ragdoll. A seated pose is
 * derived from the mount's look at the moment of asking, while a thrown rider keeps the poses of
 * the last two physics steps and blends between them. Launch does nothing outside a scene or when
 * the rider is already thrown.
 */
#include "Runtime/World/Entities/WorldRider.h"

#include "Host/HostError.h"
#include "Runtime/World/Scene.h"

namespace Korvane::Runtime {
namespace {

constexpr double UsualCharacterScale = 0.156;
constexpr float LaunchLift = 85;
constexpr float SomersaultRate = 6;

constexpr std::array<std::pair<std::string_view, Joint>, 3> Bones{
    {{"butt", Joint::Pelvis}, {"LeftWrist", Joint::LeftWrist}, {"RightWrist", Joint::RightWrist}}};

} // namespace

WorldRider::WorldRider(const VehicleRef& vehicle, int model, int skin, const SettingsService& settings)
    : Settings(settings), Mount(ToWorldVehicle(vehicle)), Model(model), Skin(skin) {}

// Only the translation counts. When the scaled result is not finite, Seat is cleared and GetPose
// falls back to the seat of the mount's shape.
void WorldRider::SetOffsetMatrix(const Matrix34& offset) {
    const Vector seat =
        offset.Translation * static_cast<float>(Settings.GetNumber("CharacterScale").value_or(UsualCharacterScale));
    // A scale of 0 leaves the offset without a meaning.
    Seat = std::isfinite(seat.Length()) ? std::optional(seat) : std::nullopt;
}

Matrix34 WorldRider::GetBoneMatrix(std::string_view bone) const {
    for (const auto& [name, joint] : Bones) {
        if (EqualIgnoringCase(name, bone)) {
            const Skeleton pose = GetPose();
            // The bones share the torso's orientation and differ in position alone.
            return pose.Torso.Translate(pose[joint] - pose.Torso.Translation);
        }
    }
    throw HostError("A rider has no bone " + std::string(bone));
}

void WorldRider::PlayAnimation(std::string_view fileName, int count) {
    // Outside a scene there is no clock, so the gesture starts at 0, the time that GetPose also
    // uses there.
    Playing = {FindGesture(fileName), Home ? Home->GetTime() : 0, count};
}

void WorldRider::Launch() {
    if (!Home || Thrown)
        return;
    // Taken before Thrown is set, since GetPose would otherwise return the old ragdoll poses. With
    // both poses equal, a frame drawn before the next AfterPhysics shows the rider as it sat.
    ThrownPose = PreviousThrownPose = GetPose();
    Playing.reset();
    Thrown.emplace(Home->GetPhysics(), ThrownPose, Mount->GetVelocity() + VectorY * LaunchLift,
                   Mount->GetMatrix().Right * -SomersaultRate);
    Mount->Topple();
}

void WorldRider::Leave() {
    Thrown.reset();
    SceneMember::Leave();
}

void WorldRider::AfterPhysics() {
    if (!Thrown)
        return;
    Thrown->Settle();
    PreviousThrownPose = ThrownPose;
    ThrownPose = Thrown->GetPose();
}

void WorldRider::Show(WorldSnapshot& snapshot, float blend) const {
    snapshot.Riders.push_back({Model, Skin, IsRagdoll(), GetPose(blend)});
}

Skeleton WorldRider::GetPose(float blend) const {
    if (Thrown)
        return Blend(PreviousThrownPose, ThrownPose, blend);
    const VehicleShape& shape = Mount->GetDefinition().Shape;
    return PoseSeated(shape, Seat.value_or(shape.Seat), Mount->GetLook(blend), Playing,
                      Home ? Home->GetTime(blend) : 0);
}

} // namespace Korvane::Runtime
