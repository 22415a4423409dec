/*
 * Works down from the screen, deriving each item's frame, clip and tint from its parent's, then
 * lists what paints and tests whether a solid plate covers the screen.
 */
#include "Runtime/Layout/PlacedItem.h"

namespace Korvane::Runtime {
namespace {

constexpr float FaintestAlpha = 1.0f / 512;

} // namespace

PlacedItem PlacedItem::Screen(Size size) {
    return {.Area = {.Extent = size}, .Clip = {0, 0, size.Width, size.Height}};
}

PlacedItem PlacedItem::Place(const LayoutNode& child) const {
    const Color own = child.GetColor();
    // An entry's root rests at half strength, which its exempt items do not share; but they do go when it goes.
    const bool restsDimmed = child.IsEntry() && !child.EndsTransparent();
    // A panel's Clips flag acts on its children, not on itself. Tint multiplies downwards: a
    // parent alpha of 0.5 and an own alpha of 0.5 give 0.25, while an exempt item takes
    // ScreenAlpha instead of the parent's tint.
    return {.Node = &child,
            .Area = Area.Inner(child.GetAreaIn(Area.Extent), child.GetRotation()),
            .Clip = Node && Node->Look.Clips ? GetVisibleArea() : Clip,
            .Tint = own * (child.Look.TakesTint ? Tint : Color{.A = ScreenAlpha}),
            .ScreenAlpha = restsDimmed ? ScreenAlpha : ScreenAlpha * own.A};
}

bool PlacedItem::IsOnScreen() const {
    const Rect visible = GetVisibleArea();
    return visible.Width > 0 && visible.Height > 0;
}

bool PlacedItem::IsTransparent() const {
    return Tint.A < FaintestAlpha;
}

void CollectVisible(const PlacedItem& item, DrawList& list) {
    // A transparent item may still have exempt descendants that show, so the walk stops only when
    // ScreenAlpha has faded too.
    if (item.IsTransparent() && item.ScreenAlpha < FaintestAlpha)
        return;
    if (item.Node->Paints() && !item.IsTransparent() && item.IsOnScreen())
        list.push_back(item);
    for (const NodeRef& child : item.Node->GetChildren())
        CollectVisible(item.Place(*child), list);
}

bool HidesScreen(const DrawList& items, Size screen) {
    return std::ranges::any_of(items, [&](const PlacedItem& item) {
        const PlateStyle& plate = item.Node->Look.Plate;
        const Rect area = item.GetVisibleArea();
        // Each fill colour has to be opaque after the tint: a fill of 1 under a tint of 0.9 does
        // not count.
        const auto isSolid = [&](Color fill) { return fill.A * item.Tint.A >= 1; };
        return area.Width >= screen.Width && area.Height >= screen.Height && item.Area.IsUpright() &&
               plate.Slant == 0 && plate.Radius == 0 && !plate.Fill.empty() && std::ranges::all_of(plate.Fill, isSolid);
    });
}

} // namespace Korvane::Runtime
