#pragma once

#include "Host/ScreenGeometry.h"

namespace Korvane {

/// How a colour or a position travels to its target.
enum class Interpolation { None, Linear, Sine, QuarterSine, HalfSine, FullSine };

/// A move or a colour change that takes 1 / Speed seconds; speed 0 is at once.
struct Motion {
    float Speed = 0;
    Interpolation Kind = Interpolation::None;
    bool Loop = false;
};

// clang-format off
enum Easing {
    EASE_LINEAR = 1,
    EASE_IN_SINE, EASE_OUT_SINE, EASE_INOUT_SINE, EASE_OUTIN_SINE,
    EASE_IN_QUAD, EASE_OUT_QUAD, EASE_INOUT_QUAD, EASE_OUTIN_QUAD,
    EASE_IN_CUBIC, EASE_OUT_CUBIC, EASE_INOUT_CUBIC, EASE_OUTIN_CUBIC,
    EASE_IN_QUART, EASE_OUT_QUART, EASE_INOUT_QUART, EASE_OUTIN_QUART,
    EASE_IN_QUINT, EASE_OUT_QUINT, EASE_INOUT_QUINT, EASE_OUTIN_QUINT,
    EASE_IN_EXPO, EASE_OUT_EXPO, EASE_INOUT_EXPO, EASE_OUTIN_EXPO,
    EASE_IN_CIRC, EASE_OUT_CIRC, EASE_INOUT_CIRC, EASE_OUTIN_CIRC,
    EASE_IN_ELASTIC, EASE_OUT_ELASTIC, EASE_INOUT_ELASTIC, EASE_OUTIN_ELASTIC,
    EASE_IN_BACK, EASE_OUT_BACK, EASE_INOUT_BACK, EASE_OUTIN_BACK,
    EASE_IN_BOUNCE, EASE_OUT_BOUNCE, EASE_INOUT_BOUNCE, EASE_OUTIN_BOUNCE,
    EASE_CUSTOM_BEZIER,
};
// clang-format on

/// A move along an easing curve. Times are in seconds.
struct Tween {
    float Time = 1;
    float Delay = 0;
    bool Loop = false;
    Easing Curve = EASE_LINEAR;
    float Amplitude = 1; ///< Elastic curves only.
    float Period = 0.3f; ///< Elastic curves only.
    Point FirstControl;  ///< EASE_CUSTOM_BEZIER only.
    Point SecondControl; ///< EASE_CUSTOM_BEZIER only.
};

} // namespace Korvane
