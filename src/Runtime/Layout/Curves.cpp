/*
 * Turns elapsed time into a share of the way, normally from 0 to 1. A `Motion` is paced by speed
 * and uses a few sine shapes; a `Tween` has a delay, a duration and an easing curve. Each easing
 * family is written only as its "in" form, and `Ease` derives the other forms by mirroring and
 * joining halves.
 */
#include "Runtime/Layout/Curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvane::Runtime {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Both in the order of the easing numbers.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut, OutIn };
constexpr int FormCount = 4;

float ElasticOut(const Tween& tween, float t) {
    // An amplitude below 1 would put the arcsine's argument out of range. With this phase the
    // swing is -1 at the start, so the curve begins at 0.
    const float amplitude = std::max(tween.Amplitude, 1.0f);
    const float period = tween.Period > 0 ? tween.Period : Tween{}.Period;
    const float phase = std::asin(1 / amplitude);
    const auto swing = [&](float at) {
        return amplitude * std::exp2(-10 * at) * std::sin(2 * Pi * at / period - phase);
    };
    // A long period has not died down by the end; what is left is taken out along the way instead of in one jump.
    return 1 + swing(t) - swing(1) * t;
}

float BounceOut(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float lowest) { return (x - middle) * (x - middle) + lowest; };
    // The lowest of four parabolas gives the bounces: neighbours meet at height 1 where x is 1, 2
    // and 2.5, and the last is back at 1 where x is 2.75, which is t = 1.
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

float EaseIn(Family family, const Tween& tween, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return (std::exp2(10 * t) - 1) / 1023;
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return 1 - ElasticOut(tween, 1 - t);
    // Dips below 0 first: t = 0.5 gives about -0.09.
    case Family::Back: return t * t * ((Overshoot + 1) * t - Overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

float Bezier(Point first, Point second, float t) {
    // One coordinate of a cubic curve from 0 to 1, whose two control values are `a` and `b`.
    const auto along = [](float a, float b, float s) { return 3 * (1 - s) * s * ((1 - s) * a + s * b) + s * s * s; };
    float low = 0;
    float high = 1;
    // Halves the range 17 times to find the curve parameter whose X is t, then reads Y there. This
    // relies on X rising along the curve, as it does when both control X values lie in 0 to 1.
    while (high - low > 1e-5f) {
        const float middle = (low + high) / 2;
        (along(first.X, second.X, middle) < t ? low : high) = middle;
    }
    return along(first.Y, second.Y, low);
}

float Ease(const Tween& tween, float t) {
    if (tween.Curve == EASE_CUSTOM_BEZIER)
        return Bezier(tween.FirstControl, tween.SecondControl, t);
    // Numbers outside the known easings run linearly.
    if (tween.Curve < EASE_IN_SINE || tween.Curve > EASE_OUTIN_BOUNCE)
        return t;

    // Index 9, for example, is family 9 / 4 = 2, Cubic, in form 9 % 4 = 1, Out. Reordering either
    // enum would pick wrong curves.
    const int index = tween.Curve - EASE_IN_SINE;
    const auto in = [&](float at) { return EaseIn(static_cast<Family>(index / FormCount), tween, at); };
    const auto out = [&](float at) { return 1 - in(1 - at); };
    switch (static_cast<Form>(index % FormCount)) {
    case Form::In: return in(t);
    case Form::Out: return out(t);
    // Each half runs a whole curve at double speed: for Quad at t = 0.75, out(0.5) is 0.75 and the
    // result (1 + 0.75) / 2 = 0.875.
    case Form::InOut: return (t < 0.5f ? in(2 * t) : 1 + out(2 * t - 1)) / 2;
    case Form::OutIn: return (t < 0.5f ? out(2 * t) : 1 + in(2 * t - 1)) / 2;
    }
    return t;
}

} // namespace

float Progress(const Motion& motion, double seconds) {
    if (motion.Speed <= 0)
        return 1;
    // A looping sine swings back where the other kinds start over.
    const double loopLength = motion.Kind == Interpolation::Sine ? 2 : 1;
    const double elapsed = seconds * motion.Speed;
    // The remainder is taken as a double, before narrowing, so a long-running loop keeps its
    // precision. A looping sine at 1.5 gives 0.5 on its way back.
    const auto t = static_cast<float>(motion.Loop ? std::fmod(elapsed, loopLength) : std::min(elapsed, 1.0));
    switch (motion.Kind) {
    case Interpolation::None: return 1;
    case Interpolation::Linear: return t;
    case Interpolation::Sine:
    case Interpolation::HalfSine: return (1 - std::cos(t * Pi)) / 2;
    case Interpolation::QuarterSine: return std::sin(t * Pi / 2);
    case Interpolation::FullSine: return (1 - std::cos(t * 2 * Pi)) / 2;
    }
    return 1;
}

float Progress(const Tween& tween, double seconds) {
    const double moving = seconds - tween.Delay;
    // Returning 1 here spares the end any rounding from the curve. It also catches a duration of 0
    // once the delay is over, before the division below.
    if (moving >= tween.Time && (!tween.Loop || tween.Time <= 0))
        return 1;
    return moving <= 0 ? 0 : Ease(tween, static_cast<float>(std::fmod(moving / tween.Time, 1)));
}

} // namespace Korvane::Runtime
