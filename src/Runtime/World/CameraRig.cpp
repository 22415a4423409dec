/*
 * Works out the view from a boom that swings round the followed vehicle. `Step` moves a smoothed
 * anchor after the vehicle and keeps the one before it; `GetView` blends the two for the frame and
 * hangs the boom on the result. `Advance` runs the clocks of the intro and of a rotating shot,
 * from which `GetBoom` picks the angle, length and height. `Reset` must come first, as it sets the
 * stage that `GetView` reads.
 */
#include "Runtime/World/CameraRig.h"

#include "Runtime/World/Entities/WorldVehicle.h"
#include "Runtime/World/Geometry.h"

namespace Korvane::Runtime {

struct CameraRig::Boom {
    float Angle; ///< From straight behind, round by the vehicle's left.
    float Length;
    float Height;
    float LookAhead = 0;

    Boom Towards(const Boom& other, float share) const {
        return {Mix(Angle, other.Angle, share), Mix(Length, other.Length, share), Mix(Height, other.Height, share),
                Mix(LookAhead, other.LookAhead, share)};
    }
};

namespace {

constexpr float AimHeight = 11;
constexpr float GroundClearance = 5;
constexpr float RestFOV = 54 * Degree;
constexpr float FullSpeedFOV = 68 * Degree;
constexpr float SwingRate = 5.5F;
constexpr float RiseRate = 11;
constexpr float WidenRate = 3;
/// In one step. A vehicle that moves farther was put there, and the camera cuts.
constexpr float LongestMove = 20;

constexpr int SideViews = 10;
constexpr float IntroSwoopSeconds = 6;
constexpr float IntroTurnRate = 0.22F;
/// What a shot's distance is a share of. It leaves room for the whole vehicle in a photo's narrow view.
constexpr float ShotLength = 54;
constexpr float ShotTicksPerSecond = 120;

} // namespace

void CameraRig::StartRotatingCam(const RotatingShot& shot) {
    Now.Shot = shot;
    Now.ShotTime = 0;
}

void CameraRig::Reset(const Stage& stage) {
    // Drops everything, the subject and a held field of view included.
    Now = State();
    Now.Setting = &stage;
}

void CameraRig::SetSubject(std::shared_ptr<const WorldVehicle> vehicle) {
    Now.Subject = std::move(vehicle);
    // Without an anchor the next step cuts to the new vehicle and does not glide there.
    Now.Current.reset();
}

void CameraRig::Chase(int viewIndex) {
    Now.ViewIndex = viewIndex;
    Now.FixedView = nullptr;
}

CameraRig::Anchor CameraRig::AnchorOnSubject() const {
    return {Now.Subject->GetPos(), HeadingOf(-Now.Subject->GetMatrix().Direction), Now.Subject->GetSpeed()};
}

void CameraRig::Step() {
    if (!Now.Subject)
        return;
    const Anchor target = AnchorOnSubject();
    // After a cut, the previous and the current anchor are both the target, so no frame shows a
    // place between.
    if (!Now.Current || Level(target.Position - Now.Current->Position).Length() > LongestMove)
        Now.Current = target;
    const Anchor last = Now.Previous = *Now.Current;
    // While the vehicle tumbles, the camera keeps its heading. Otherwise it takes the shorter way
    // round: from 3.1 to -3.1 it turns by about 0.08 and not by -6.2.
    const float swing = Now.Subject->IsTumbling() ? 0 : WrapAngle(target.Heading - last.Heading);
    // Just the height lags; the level position is the vehicle's own. The heading is not wrapped
    // again, so that `GetView` can blend two headings without a jump.
    Now.Current = {Level(target.Position) + VectorY * Follow(last.Position.Y, target.Position.Y, RiseRate),
                   last.Heading + Follow(0.0F, swing, SwingRate), Follow(last.Speed, target.Speed, WidenRate)};
}

void CameraRig::Advance(double seconds) {
    Now.IntroTime += static_cast<float>(seconds);
    Now.ShotTime += static_cast<float>(seconds);
}

CameraRig::Boom CameraRig::GetBoom() const {
    constexpr Boom Behind{0, 41, 24, 24};
    if (!Now.ViewIndex) {
        // Down from above the first straight and over the grid, then round and round the rider.
        const float circled = std::max(0.0F, Now.IntroTime - IntroSwoopSeconds / 2) * IntroTurnRate;
        // The blend begins one second before the intro does, so the camera is already under way in
        // the first frame. Circling starts after 3 seconds; at 13 seconds it has come to 10 * 0.22
        // = 2.2 radians.
        return Boom{Pi, 520, 210}.Towards({Pi + circled, 56, 24}, SmoothStep(-1, IntroSwoopSeconds, Now.IntroTime));
    }
    // Views 0, 10, 20 and so on are from behind; view 3 is 108 degrees round.
    const float side = 2 * Pi * static_cast<float>(*Now.ViewIndex % SideViews) / SideViews;
    const Boom chosen = side == 0 ? Behind : Boom{side, 45, 18};
    if (!Now.Shot)
        return chosen;

    const RotatingShot& shot = *Now.Shot;
    // At least one tick, so that the ease has a length.
    const float ease = std::max(static_cast<float>(shot.EaseTicks), 1.0F) / ShotTicksPerSecond;
    const float end = static_cast<float>(shot.Ticks) / ShotTicksPerSecond;
    const float turned = 2 * Pi * shot.TurnsPerSecond * std::min(Now.ShotTime, end);
    // With 600 ticks and an ease of 60, the shot takes over within 0.5 seconds and gives way from
    // 4.5 to 5, unless it is held.
    const float share = SmoothStep(0, ease, Now.ShotTime) - (shot.Hold ? 0 : SmoothStep(end - ease, end, Now.ShotTime));
    return chosen.Towards({shot.StartAngle + turned, ShotLength * shot.Distance, shot.Height}, share);
}

CameraView CameraRig::GetView(float blend) const {
    CameraView view = Now.FixedView ? Now.FixedView() : Now.Setting->FirstView;
    if (!Now.FixedView && Now.Subject && Now.Setting->Circuit) {
        const Anchor to = Now.Current.value_or(AnchorOnSubject());
        const Anchor from = Now.Current ? Now.Previous : to;
        const Vector position = Mix(from.Position, to.Position, blend);
        const float heading = Mix(from.Heading, to.Heading, blend);

        const Boom boom = GetBoom();
        const Vector along = ForwardOf(heading + boom.Angle);
        Vector eye = position - along * boom.Length + VectorY * boom.Height;
        // Keeps the eye above rising ground.
        eye.Y = std::max(eye.Y, Now.Setting->GroundHeight(eye) + GroundClearance);
        view = {LookingAt(eye, position + along * boom.LookAhead + VectorY * AimHeight),
                Mix(RestFOV, FullSpeedFOV, SmoothStep(150, 440, Mix(from.Speed, to.Speed, blend)))};
    }
    // Last, so that it holds for fixed views too.
    view.FieldOfView = Now.HeldFOV.value_or(view.FieldOfView);
    return view;
}

} // namespace Korvane::Runtime
