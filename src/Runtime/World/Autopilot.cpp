#include "Runtime/World/Autopilot.h"

#include "Runtime/World/Geometry.h"

namespace Korvane::Runtime {
namespace {

constexpr float AimDistance = 45;
constexpr float AimSeconds = 0.3F;
constexpr int BendLookouts = 7;
constexpr float LookoutSpacing = 45;
/// The share of the full lock that a bend may take; the rest is for corrections.
constexpr float LockInHand = 0.92F;
constexpr float PlannedBraking = 220;
constexpr float PlannedCoasting = 60;

/// The highest speed from which every bend ahead can still be made.
float SafeSpeed(const Track& track, float distance, float lane, float turnRate, float deceleration) {
    float squared = Square(1000);
    for (int i = 0; i < BendLookouts; i++) {
        const float ahead = LookoutSpacing * static_cast<float>(i);
        const float curvature = track.SampleAt(distance + ahead).Curvature;
        if (curvature != 0) {
            const float radius = std::abs(1 / curvature - lane);
            squared = std::min(squared, Square(radius * turnRate * LockInHand) + 2 * deceleration * ahead);
        }
    }
    return std::sqrt(squared);
}

} // namespace

Controls PlanRide(const Track& track, const VehicleTuning& tuning, const Matrix34& matrix, Vector velocity,
                  RidingStyle style) {
    const float speed = Level(velocity).Length();
    const float distance = track.Locate(matrix.Translation).Distance;
    const TrackSample aim = track.SampleAt(distance + AimDistance + speed * AimSeconds);
    const Vector toAim = Level(aim.PointAt(aim.RacingLine + style.Lane) - matrix.Translation);

    // The arc through the aim that leaves between the way the vehicle points and the way it slides.
    const Vector course = Level(velocity).Normalize() - Level(matrix.Direction);
    const float bearing = std::clamp(WrapAngle(HeadingOf(toAim) - HeadingOf(course)), -Pi / 2, Pi / 2);
    const float turnRate = 2 * std::sin(bearing) * std::max(speed, 100.0F) / std::max(toAim.Length(), 1.0F);

    const float boostTurnRate = tuning.TurnRate * BoostTurnFactor;
    Controls controls{.Throttle = std::clamp(0.9F + (style.CruiseSpeed - speed) / 20, 0.0F, 1.0F)};
    controls.Brake = speed > SafeSpeed(track, distance, style.Lane, tuning.TurnRate, PlannedBraking) ? 1 : 0;
    controls.Boost = style.CruiseSpeed > std::max(speed, tuning.TopSpeed) && std::abs(turnRate) < boostTurnRate &&
                     speed < SafeSpeed(track, distance, style.Lane, boostTurnRate, PlannedCoasting);
    controls.Steer = std::clamp(turnRate / (controls.Boost ? boostTurnRate : tuning.TurnRate), -1.0F, 1.0F);
    return controls;
}

} // namespace Korvane::Runtime
