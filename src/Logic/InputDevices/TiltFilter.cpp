/*
 * Converts an acceleration vector into steering and pitch through the angle of its normalised
 * components. `GetAccelerometerValues` also stores the raw pitch, which `SetAccelerometerOffset`
 * later takes as the neutral one. The offset starts out held at 0, so it must be unset before a
 * new one can be taken.
 */
#include "Logic/InputDevices/TiltFilter.h"

#include "Logic/Utils/Numbers.h"

namespace Korvane {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DeadZone = 0.05f;
constexpr float FullDeflection = 0.6f;
constexpr float ResponseExponent = 1.5f;

/// 0 when level, and 2 either way at a quarter turn.
float ToTilt(float component) {
    // The clamp guards against rounding just past 1, where `acos` gives NaN. A component of 1
    // gives -2, 0 gives 0 and -1 gives 2.
    return 2 * (std::acos(ClampMinMax(component, -1.0f, 1.0f)) / (Pi / 2) - 1);
}

float ToSteering(float tilt) {
    // A tilt of 0.325 is half way between the dead zone and full deflection, and steers at 0.5 to
    // the power 1.5, about 0.35.
    const float deflection = ClampMinMax((std::abs(tilt) - DeadZone) / (FullDeflection - DeadZone), 0.0f, 1.0f);
    return std::copysign(std::pow(deflection, ResponseExponent), tilt);
}

} // namespace

Vector TiltFilter::GetAccelerometerValues(Vector acceleration) {
    const Vector down = acceleration.Normalize();
    AccelerometerValue = 2 * (ToTilt(down.Y) + Pi / 4);
    return {ToSteering(ToTilt(down.X)), AccelerometerValue - AccelerometerOffset.value_or(0), 0};
}

void TiltFilter::SetAccelerometerOffset() {
    if (!AccelerometerOffset)
        AccelerometerOffset = AccelerometerValue;
}

} // namespace Korvane
