/*
 * Does the geometry of nested, possibly turned rectangles. `Inner` builds a child's frame from its
 * parent's, adding up the turns, and `FromScreen` undoes the turn so that hits can be tested as if
 * the frame were upright.
 */
#include "Runtime/Layout/Frame.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Runtime {

Point Frame::FromScreen(Point point) const {
    const Point offset{point.X - Corner.X, point.Y - Corner.Y};
    // The inverse turn, valid because `Across` has length 1. With the corner at (10, 10) and
    // `Across` (0, 1), screen point (10, 15) becomes (5, 0).
    return {offset.X * Across.X + offset.Y * Across.Y, offset.Y * Across.X - offset.X * Across.Y};
}

Rect Frame::GetBounds() const {
    if (IsUpright())
        return {Corner.X, Corner.Y, Extent.Width, Extent.Height};
    // The upright box around a turned frame shares its centre. A 40 by 20 frame with `Across` (0,
    // 1) gets a box 20 wide and 40 high.
    const Point centre = ToScreen({Extent.Width / 2, Extent.Height / 2});
    const float width = std::abs(Extent.Width * Across.X) + std::abs(Extent.Height * Across.Y);
    const float height = std::abs(Extent.Width * Across.Y) + std::abs(Extent.Height * Across.X);
    return {centre.X - width / 2, centre.Y - height / 2, width, height};
}

Frame Frame::Inner(Rect area, float radians) const {
    // Passes `Across` on untouched, so children of an upright frame pass the exact comparison in
    // `IsUpright`.
    if (radians == 0)
        return {ToScreen({area.Left, area.Top}), Across, {area.Width, area.Height}};
    const Point centre = ToScreen({area.Left + area.Width / 2, area.Top + area.Height / 2});
    const float angle = std::atan2(Across.Y, Across.X) + radians;
    // A helper frame with its origin at the area's centre; the unturned call below then steps back
    // by half the size to reach the corner.
    const Frame turned{centre, {std::cos(angle), std::sin(angle)}};
    return turned.Inner({-area.Width / 2, -area.Height / 2, area.Width, area.Height});
}

Rect Intersect(Rect first, Rect second) {
    const float left = std::max(first.Left, second.Left);
    const float top = std::max(first.Top, second.Top);
    const float right = std::min(first.Left + first.Width, second.Left + second.Width);
    const float bottom = std::min(first.Top + first.Height, second.Top + second.Height);
    // Spans 0 to 10 and 20 to 30 would give 10 - 20 = -10, which is raised to 0.
    return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

} // namespace Korvane::Runtime
