/*
 * Derives lean, steering, wheel spin, slide and crouch from how a vehicle moves, and turns them
 * into the matrices that are drawn. Next makes the look for the coming step out of the current
 * one, Blend gives a look between two steps, and ToView lays out body and wheels from the result.
 * Vehicle directions point to the rear, which explains the minus signs for speed and turning.
 */
#include "Runtime/World/Entities/VehicleLook.h"

#include "Runtime/World/Geometry.h"
#include "Runtime/World/Physics/Chassis.h"

namespace Korvane::Runtime {
namespace {

constexpr float BikeLean = 0.72F;
// Negative, so a quad's body rolls out of the corner where a bike leans into it.
constexpr float QuadRoll = -0.07F;
/// The sideways acceleration at which the lean is three quarters of its most.
constexpr float HardCornering = 330;
constexpr float SteerAnglePerTurnRate = 0.26F;
constexpr float FullSlide = 0.3F;

} // namespace

// Even wheels are in front and odd ones at the rear, and wheels on the same axle share one
// clearance.
bool VehicleLook::IsWheelLoose(int wheel) const {
    return Clearances[wheel % 2 == 0 ? 0 : 1] > SuspensionTravel;
}

Matrix34 VehicleLook::GetBody() const {
    return Matrix.RotateLocal(VectorZ, -Lean);
}

VehicleLook VehicleLook::Next(const VehicleDefinition& vehicle, const Matrix34& matrix, Vector velocity) const {
    // Radians per second, positive to the right: the rear swings left in a right turn. The dot
    // product is the sine of the turn, close to the angle for a single step.
    const float turnRate = -matrix.Direction.Dot(Matrix.Right) / StepTime;
    const float speed = -velocity.Dot(matrix.Direction);
    const float fullLean = vehicle.Kind == VehicleKind::Bike ? BikeLean : QuadRoll;
    // The floor of 50 avoids dividing by zero at rest and by a negative speed in reverse. Sliding
    // sideways at 15 gives 0.15 at a speed of 100, half of a full slide, but 0.3 when standing.
    const float slip = std::abs(velocity.Dot(matrix.Right)) / std::max(speed, 50.0F);
    const bool flying = IsWheelLoose(0) && IsWheelLoose(1);
    const float tuck = SmoothStep(0.6F, BoostSpeedFactor, speed / vehicle.Tuning.TopSpeed);
    // Clearances are not carried over and start at 0, which counts as on the ground. The caller
    // has to fill them in before the look is used, since the next step judges from them whether
    // the vehicle flies.
    return {.Matrix = matrix,
            .Lean = Follow(Lean, fullLean * std::tanh(turnRate * speed / HardCornering), 8),
            .SteerAngle = Follow(SteerAngle, std::clamp(turnRate * SteerAnglePerTurnRate, -0.5F, 0.5F), 12),
            .WheelAngle = WrapAngle(WheelAngle + speed * StepTime / vehicle.Shape.WheelRadius),
            .Slide = flying ? 0 : std::min(1.0F, slip / FullSlide),
            .Crouch = Follow(Crouch, flying ? -1 : tuck, 6)};
}

VehicleView VehicleLook::ToView(const VehicleShape& shape) const {
    VehicleView view{.Body = GetBody(),
                     .SteerAngle = SteerAngle,
                     .WheelCount = shape.WheelTrack > 0 ? 4 : 2,
                     .Slide = Slide,
                     .OnGround = !IsWheelLoose(0) || !IsWheelLoose(1)};
    // A bike's wheels lean with it; a quad's stay on the ground while its body rolls.
    const Matrix34& frame = view.WheelCount == 2 ? view.Body : Matrix;
    for (int wheel = 0; wheel < view.WheelCount; wheel++) {
        const bool front = wheel % 2 == 0;
        // The wheel follows the ground up and down within its travel, and hangs at the end of it
        // when the ground is further away.
        const float drop = std::clamp(Clearances[front ? 0 : 1], -SuspensionTravel, SuspensionTravel);
        // Wheels 0 and 1 are front and rear on the left, 2 and 3 the same on the right. A bike has
        // no track, so its two wheels are in the middle.
        const Vector hub{shape.WheelTrack / (wheel < 2 ? -2 : 2), shape.WheelRadius - drop,
                         shape.Wheelbase / (front ? -2 : 2)};
        // Steered first and spun afterwards, so the wheel rolls about its turned axle.
        const Matrix34 steered = (frame * MatrixIdentity.Translate(hub)).RotateLocal(VectorY, front ? -SteerAngle : 0);
        view.Wheels[static_cast<std::size_t>(wheel)] = {steered.RotateLocal(VectorX, -WheelAngle),
                                                        !IsWheelLoose(wheel)};
    }
    return view;
}

// Mixes each value in a straight line except the wheel angle, which takes the short way round.
// From 3 to -3 it turns on by 0.28 instead of spinning back by 6.
VehicleLook Blend(const VehicleLook& from, const VehicleLook& to, float share) {
    return {.Matrix = Blend(from.Matrix, to.Matrix, share),
            .Lean = Mix(from.Lean, to.Lean, share),
            .SteerAngle = Mix(from.SteerAngle, to.SteerAngle, share),
            .WheelAngle = from.WheelAngle + WrapAngle(to.WheelAngle - from.WheelAngle) * share,
            .Clearances = {Mix(from.Clearances[0], to.Clearances[0], share),
                           Mix(from.Clearances[1], to.Clearances[1], share)},
            .Slide = Mix(from.Slide, to.Slide, share),
            .Crouch = Mix(from.Crouch, to.Crouch, share)};
}

} // namespace Korvane::Runtime
