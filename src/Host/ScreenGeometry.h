#pragma once

// Measures on the virtual screen, whose size is the settings "VirtualRTx" and "VirtualRTy". Y points down.

namespace Korvane {

struct Point {
    float X = 0;
    float Y = 0;

    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    float Width = 0;
    float Height = 0;

    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Point point) const {
        return point.X >= Left && point.X < Left + Width && point.Y >= Top && point.Y < Top + Height;
    }
};

/// Fractions of an item's width or height.
namespace Anchor {
inline constexpr float Left = 0;
inline constexpr float Top = 0;
inline constexpr float Center = 0.5f;
inline constexpr float Right = 1;
inline constexpr float Bottom = 1;
} // namespace Anchor

/// Puts the point `Item` of an item on the point `Parent` of its parent, both in anchors, shifted by X and Y.
struct Placement {
    float X = 0;
    float Y = 0;
    Point Item;
    Point Parent;

    constexpr bool operator==(const Placement&) const = default;
};

} // namespace Korvane
