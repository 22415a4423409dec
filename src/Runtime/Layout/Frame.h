#pragma once

#include "Host/ScreenGeometry.h"

namespace Korvane::Runtime {

/// A rectangle on the virtual screen that may be turned. Points within it are measured from its top left corner.
struct Frame {
    Point Corner;
    Point Across{1, 0}; ///< The direction of the top edge.
    Size Extent;

    Point ToScreen(Point within) const {
        return {Corner.X + within.X * Across.X - within.Y * Across.Y,
                Corner.Y + within.X * Across.Y + within.Y * Across.X};
    }
    Point FromScreen(Point point) const;
    bool Contains(Point point) const { return Rect{0, 0, Extent.Width, Extent.Height}.Contains(FromScreen(point)); }
    bool IsUpright() const { return Across == Point{1, 0}; }
    Rect GetBounds() const;

    /// The frame of an area within this one, turned clockwise about its centre.
    Frame Inner(Rect area, float radians = 0) const;
};

/// Has no width or no height when the two do not meet.
Rect Intersect(Rect first, Rect second);

} // namespace Korvane::Runtime
