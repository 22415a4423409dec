#pragma once

#include "Host/Animation.h"

namespace Korvane::Runtime {

/// How much of the way a motion has made that began so many seconds ago.
float Progress(const Motion& motion, double seconds);
/// The same for a tween, which may overshoot but ends on exactly 1.
float Progress(const Tween& tween, double seconds);

/// Gives exactly `to` when the way is made.
template <typename Value>
constexpr Value Blend(Value from, Value to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

} // namespace Korvane::Runtime
