#pragma once

#include "Runtime/Layout/PlacedItem.h"

namespace Korvane::Runtime {

/// An item under the pointer.
struct PointerHit {
    NodeRef Node;
    Point Within;
};

/// The item that the pointer is on, then each item above it.
using HitPath = std::vector<PointerHit>;

/// What a layout will offer the player once its fades have run. Each implies the ones before it.
enum class Presence { Hidden, Visible, Interactive };

Presence GetPresence(const PlacedItem& root);
/// Leads to the frontmost item that takes the pointer at that point; empty when none does.
HitPath HitTest(const PlacedItem& parent, const NodeRef& node, Point point);

/// Turns what the pointer does into calls of the items' handlers, which are free to change any layout.
class PointerRouter {
public:
    using Finder = std::function<HitPath(Point)>;

    explicit PointerRouter(Finder find) : Find(std::move(find)) {}

    void Move(Point position);
    void Press();
    void Release();
    void Scroll(float wheel);

private:
    using Items = std::vector<std::weak_ptr<LayoutNode>>;

    HitPath FindHits() const { return Position ? Find(*Position) : HitPath{}; }
    void UpdateHover();

    Finder Find;
    std::optional<Point> Position;
    Items Hovered;
    Items PressedOn;
};

} // namespace Korvane::Runtime
