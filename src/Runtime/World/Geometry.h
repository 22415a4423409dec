#pragma once

#include "Host/Matrix34.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvane::Runtime {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Degree = Pi / 180;
inline constexpr float UnitsPerMetre = 10;
/// The length of a physics step, in seconds.
inline constexpr float StepTime = 1.0F / 60;

template <typename Value>
constexpr Value Mix(Value from, Value to, float share) {
    return from + (to - from) * share;
}

/// 0 up to `from`, 1 from `to` on, and a smooth rise in between.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

/// One physics step of closing in on a target, at a rate per second.
template <typename Value>
constexpr Value Follow(Value value, Value target, float rate) {
    return Mix(value, target, std::min(1.0F, rate * StepTime));
}

constexpr float Square(float value) {
    return value * value;
}

constexpr Vector Level(Vector vector) {
    return {vector.X, 0, vector.Z};
}

/// The same angle, between -Pi and Pi.
inline float WrapAngle(float radians) {
    return radians - 2 * Pi * std::floor(radians / (2 * Pi) + 0.5F);
}

// A heading is 0 along -Z and grows in a right turn.
inline float HeadingOf(Vector forward) {
    return std::atan2(forward.X, -forward.Z);
}
inline Vector ForwardOf(float heading) {
    return {std::sin(heading), 0, -std::cos(heading)};
}
constexpr Vector RightOf(Vector levelForward) {
    return {-levelForward.Z, 0, levelForward.X};
}

/// Stands on `up`, and faces as nearly `forward` as that allows.
Matrix34 Standing(Vector position, Vector forward, Vector up = VectorY);
/// Faces the target exactly, with a level horizon.
Matrix34 LookingAt(Vector eye, Vector target);
/// Between two unscaled matrices that are less than a half turn apart.
Matrix34 Blend(const Matrix34& from, const Matrix34& to, float share);

} // namespace Korvane::Runtime
