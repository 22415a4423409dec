/*
 * Computes a colour on demand from two end colours, a start time and a pace, so nothing has to be
 * updated per frame. Changes begin from the colour reached at that moment, which keeps them free
 * of jumps. A pulse is kept apart and blended over the result.
 */
#include "Runtime/Layout/AnimatedColor.h"

#include "Runtime/Layout/Curves.h"

namespace Korvane::Runtime {
namespace {

float FadeProgress(FadeMode mode, float rate, double seconds) {
    // A rate of 0 or less counts as finished at once, and this branch also keeps it out of the
    // division below.
    if (mode == FadeMode::Steady || rate <= 0)
        return Progress(Motion{rate, Interpolation::Linear}, seconds);
    // Three times as long, which makes it set off as fast as a steady fade of the same rate.
    return Progress(Tween{.Time = 3 / rate, .Curve = EASE_OUT_CUBIC}, seconds);
}

} // namespace

Color AnimatedColor::At(double now) const {
    const Color base = WithoutPulse(now);
    return Pulsing ? Blend(base, Pulsing->Peak, Progress(Pulsing->Pace, now - Pulsing->Start)) : base;
}

void AnimatedColor::Set(Color color) {
    From = To = color;
    Pulsing.reset();
}

void AnimatedColor::SetAlpha(float alpha) {
    // Setting both ends keeps the alpha constant while a change of the other channels, or a pulse,
    // runs on.
    From.A = To.A = alpha;
}

void AnimatedColor::SetFade(FadeMode mode, float rate, double now) {
    // Restarts from the colour reached so far, since applying a new rate to the old start time
    // would make the colour jump. A change with its own pace ignores mode and rate, so it is left
    // alone.
    if (!Pace && (mode != Mode || rate != Rate))
        BeginChange(WithoutPulse(now), To, std::nullopt, now);
    Mode = mode;
    Rate = rate;
}

void AnimatedColor::FadeTo(Color color, double now) {
    // A full sine ends where it began, so it needs a new change even if `To` is already the wanted
    // colour.
    const bool turnsBack = Pace && Pace->Kind == Interpolation::FullSine;
    if (color != To || turnsBack)
        BeginChange(WithoutPulse(now), color, std::nullopt, now);
}

void AnimatedColor::Animate(Color color, Motion motion, double now) {
    if (motion.Speed <= 0 || motion.Kind == Interpolation::None) {
        Set(color);
    } else if (motion.Loop) {
        Pulsing = Pulse{color, motion, now};
    } else {
        // Starts from the colour including the pulse, so the pulse must not be reset before this.
        BeginChange(At(now), color, motion, now);
        Pulsing.reset();
    }
}

Color AnimatedColor::WithoutPulse(double now) const {
    if (From == To)
        return To;
    return Blend(From, To, Pace ? Progress(*Pace, now - Start) : FadeProgress(Mode, Rate, now - Start));
}

void AnimatedColor::BeginChange(Color from, Color to, std::optional<Motion> motion, double now) {
    From = from;
    To = to;
    Pace = motion;
    Start = now;
}

} // namespace Korvane::Runtime
