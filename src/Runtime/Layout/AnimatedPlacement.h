#pragma once

#include "Host/Animation.h"

#include <variant>

namespace Korvane::Runtime {

/// An item's placement as a function of the clock.
class AnimatedPlacement {
public:
    using Course = std::variant<Motion, Tween>;

    explicit AnimatedPlacement(Placement placement) : From(placement), To(placement) {}

    Placement At(double now) const;
    const Placement& GetTarget() const { return To; }
    /// Sets off from wherever the item is now.
    void MoveTo(Placement target, const Course& course, double now);

private:
    Placement From;
    Placement To;
    Course Way;
    double Start = 0;
};

} // namespace Korvane::Runtime
