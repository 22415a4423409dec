/*
 * Finds the items under a point and calls the handlers of those that listen. HitTest builds a path
 * from the hit item up to its root, Receivers thins it out, and Call runs what is left. Since a
 * handler may change any layout, the receivers are settled before the first call, and what is
 * remembered between events is held weakly.
 */
#include "Runtime/Layout/PointerRouter.h"

#include <algorithm>
#include <utility>

namespace Korvane::Runtime {
namespace {

/// What is fading out no longer takes the pointer, and what is fading in already does.
bool IsOutOfReach(const LayoutNode& node) {
    return node.EndsTransparent() || node.Look.Pointer == PointerRole::Ignore;
}

bool TakesPointer(const LayoutNode& node) {
    return node.GetHandlers().Any() || node.Look.Pointer == PointerRole::Block;
}

bool IsUnder(const PlacedItem& item, Point point) {
    return item.Clip.Contains(point) && item.Area.Contains(point);
}

bool PaintsAt(const PlacedItem& item, Point point) {
    if (IsOutOfReach(*item.Node))
        return false;
    return (item.Node->Paints() && IsUnder(item, point)) ||
           std::ranges::any_of(item.Node->GetChildren(),
                               [&](const NodeRef& child) { return PaintsAt(item.Place(*child), point); });
}

/// The nearest item that is listening, and the watchers above it.
template <typename Listens>
HitPath Receivers(const HitPath& path, Listens listens) {
    HitPath receivers;
    // The first listener gets in by listening alone; above it an item must also have the Watch
    // role. Where a button, its panel and a watcher all listen, the button and the watcher
    // receive.
    for (const PointerHit& hit : path)
        if (listens(hit.Node->GetHandlers()) && (receivers.empty() || hit.Node->Look.Pointer == PointerRole::Watch))
            receivers.push_back(hit);
    return receivers;
}

/// Calls a copy, since a handler may replace itself.
template <typename Handler, typename... Arguments>
void Call(Handler handler, Arguments... arguments) {
    if (handler)
        handler(arguments...);
}

void SendButton(const HitPath& path, LayoutItem::ButtonHandler PointerHandlers::*event) {
    for (const PointerHit& hit :
         Receivers(path, [&](const PointerHandlers& handlers) { return bool(handlers.*event); }))
        Call(hit.Node->GetHandlers().*event, hit.Within);
}

std::vector<std::weak_ptr<LayoutNode>> Remember(const HitPath& path) {
    std::vector<std::weak_ptr<LayoutNode>> items;
    for (const PointerHit& hit : path)
        items.push_back(hit.Node);
    return items;
}

bool Holds(const std::vector<std::weak_ptr<LayoutNode>>& items, const NodeRef& node) {
    // An item that has since gone locks to null, which matches no item on a path.
    return std::ranges::any_of(items, [&](const auto& item) { return item.lock() == node; });
}

} // namespace

Presence GetPresence(const PlacedItem& root) {
    const LayoutNode& node = *root.Node;
    if (IsOutOfReach(node))
        return Presence::Hidden;
    // A button that is still flying in counts already.
    if (TakesPointer(node))
        return Presence::Interactive;
    Presence presence = node.Paints() && root.IsOnScreen() ? Presence::Visible : Presence::Hidden;
    for (const NodeRef& child : node.GetChildren())
        presence = std::max(presence, GetPresence(root.Place(*child)));
    return presence;
}

HitPath HitTest(const PlacedItem& parent, const NodeRef& node, Point point) {
    if (IsOutOfReach(*node))
        return {};
    const PlacedItem item = parent.Place(*node);
    const std::vector<NodeRef>& children = node->GetChildren();
    HitPath path;
    // The last child is drawn in front, so it is asked first, and the first path found ends the
    // search.
    for (auto child = children.rbegin(); child != children.rend() && path.empty(); ++child)
        path = HitTest(item, *child, point);
    // Above a hit, an item joins the path whether or not it takes the pointer itself, so that
    // watchers can be found there later.
    if (!path.empty() || (TakesPointer(*node) && (IsUnder(item, point) || PaintsAt(item, point))))
        path.push_back({node, item.Area.FromScreen(point)});
    return path;
}

void PointerRouter::Move(Point position) {
    // Items that slide under a resting pointer must not take the selection from the keys.
    if (std::exchange(Position, position) != position)
        UpdateHover();
}

void PointerRouter::Press() {
    // The layout may have changed under a resting pointer, so hover is brought up to date first.
    // The hits are looked up after that, because the hover handlers may change it again.
    UpdateHover();
    const HitPath path = FindHits();
    PressedOn = Remember(path);
    SendButton(path, &PointerHandlers::Pressed);
}

void PointerRouter::Release() {
    // The press is used up here: a second release without a new press matches no item and sends
    // nothing.
    const Items pressedOn = std::exchange(PressedOn, {});
    HitPath path = FindHits();
    std::erase_if(path, [&](const PointerHit& hit) { return !Holds(pressedOn, hit.Node); });
    SendButton(path, &PointerHandlers::Released);
}

void PointerRouter::Scroll(float wheel) {
    for (const PointerHit& hit :
         Receivers(FindHits(), [](const PointerHandlers& handlers) { return bool(handlers.Scrolled); }))
        Call(hit.Node->GetHandlers().Scrolled, wheel);
}

void PointerRouter::UpdateHover() {
    const HitPath hovered =
        Receivers(FindHits(), [](const PointerHandlers& handlers) { return handlers.Entered || handlers.Left; });
    // Hovered is replaced before any handler runs. Moving from one button to another calls Left on
    // the first, then Entered on the second; an item in both lists hears nothing.
    const Items before = std::exchange(Hovered, Remember(hovered));
    for (const auto& item : before)
        if (const NodeRef node = item.lock(); node && !Holds(Hovered, node))
            Call(node->GetHandlers().Left);
    for (const PointerHit& hit : hovered)
        if (!Holds(before, hit.Node))
            Call(hit.Node->GetHandlers().Entered);
}

} // namespace Korvane::Runtime
