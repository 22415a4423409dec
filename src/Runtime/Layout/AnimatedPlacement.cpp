/*
 * Works out a placement on demand by blending two end placements by the progress of a motion or a
 * tween. Before the first move both ends are equal, so the progress makes no difference.
 */
#include "Runtime/Layout/AnimatedPlacement.h"

#include "Runtime/Layout/Curves.h"

namespace Korvane::Runtime {

Placement AnimatedPlacement::At(double now) const {
    const float made = std::visit([&](const auto& course) { return Progress(course, now - Start); }, Way);
    const auto blend = [made](Point from, Point to) {
        return Point{Blend(from.X, to.X, made), Blend(from.Y, to.Y, made)};
    };
    return {Blend(From.X, To.X, made), Blend(From.Y, To.Y, made), blend(From.Item, To.Item),
            blend(From.Parent, To.Parent)};
}

void AnimatedPlacement::MoveTo(Placement target, const Course& course, double now) {
    // Must come first, as `At` still needs the old ends, course and start time.
    From = At(now);
    To = target;
    Way = course;
    Start = now;
}

} // namespace Korvane::Runtime
