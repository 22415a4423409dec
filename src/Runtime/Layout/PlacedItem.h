#pragma once

#include "Runtime/Layout/Frame.h"
#include "Runtime/Layout/LayoutNode.h"

namespace Korvane::Runtime {

/// An item as it stands at this moment, with everything above it taken into account.
/// Good until the game next changes a layout.
struct PlacedItem {
    const LayoutNode* Node = nullptr;
    Frame Area;
    Rect Clip; ///< What the screen and the clipping panels above leave visible.
    Color Tint;
    float ScreenAlpha = 1; ///< What an item below takes that is exempt from the tint.

    /// The parent of every root.
    static PlacedItem Screen(Size size);

    PlacedItem Place(const LayoutNode& child) const;
    Rect GetVisibleArea() const { return Intersect(Area.GetBounds(), Clip); }
    bool IsOnScreen() const;
    bool IsTransparent() const;
};

/// What there is to see, back to front.
using DrawList = std::vector<PlacedItem>;

/// Appends the item and its descendants, as far as they paint anything visible.
void CollectVisible(const PlacedItem& item, DrawList& list);
/// Whether one of the items is a solid plate over the whole screen.
bool HidesScreen(const DrawList& items, Size screen);

} // namespace Korvane::Runtime
