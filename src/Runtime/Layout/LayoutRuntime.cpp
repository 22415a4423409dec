/*
 * Keeps the open layouts as groups of roots and works out from them what is drawn and what the
 * pointer hits. Drawing and lookup go through GetRoots, back to front; the pointer goes through
 * GetPointerRoots, frontmost first. No position is stored here: a query places the nodes anew,
 * from the screen down. A root that leaves its group is also retired, since others may still hold
 * a reference to it.
 */
#include "Runtime/Layout/LayoutRuntime.h"

#include "Runtime/Layout/LayoutContext.h"

#include <algorithm>
#include <utility>

namespace Korvane::Runtime {
namespace {

ItemView ViewOf(const PlacedItem& item, bool isShown) {
    return {.Text = std::string(item.Node->GetText()),
            .Image = std::string(item.Node->GetImage()),
            .Font = std::string(item.Node->GetFont()),
            .Tint = item.Tint,
            .Area = item.Area.GetBounds(),
            .Visible = isShown && !item.IsTransparent() && item.IsOnScreen()};
}

// Climbs to the root first and places on the way back: screen, root, panel, item. Each step needs
// the frame, clip and tint of the one above.
PlacedItem Locate(const LayoutNode& node, const PlacedItem& screen) {
    return (node.GetParent() ? Locate(*node.GetParent(), screen) : screen).Place(node);
}

const LayoutNode& RootOf(const LayoutNode& node) {
    return node.GetParent() ? RootOf(*node.GetParent()) : node;
}

std::size_t CountItems(const LayoutNode& root) {
    std::size_t count = 1;
    for (const NodeRef& child : root.GetChildren())
        count += CountItems(*child);
    return count;
}

} // namespace

class LayoutRuntime::Overlay final : public OverlayStack {
public:
    Overlay(std::shared_ptr<LayoutContext> context, std::string_view file, bool lasting)
        : Context(std::move(context)), File(file), Lasting(lasting), Root(LayoutNode::Load(Context, File)) {}

    ItemRef GetRootPanel() override { return Root; }

    void Refresh() override {
        // The new tree is loaded before the old one is let go, so a load that throws leaves the
        // old root in place.
        if (Open)
            std::exchange(Root, LayoutNode::Load(Context, File))->Retire();
    }

    void Destroy() override {
        // The overlay stays in Huds, closed, until Advance erases it, so destroying one does not
        // itself change the list while something walks it.
        Open = false;
        NodeRef(Root)->Retire();
    }

    const std::shared_ptr<LayoutContext> Context;
    const std::string File;
    const bool Lasting;
    NodeRef Root;
    bool Open = true;
};

// Pointer calls back through the captured this, so the runtime must stay at one address.
LayoutRuntime::LayoutRuntime(const FileSystem& files, const SettingsService& settings, const TextService& texts,
                             ConsoleService& console)
    : Context(std::make_shared<LayoutContext>(LayoutLibrary(files), settings, texts)), Console(console),
      Pointer([this](Point point) { return FindHits(point); }) {}

LayoutRuntime::~LayoutRuntime() {
    ClearMenuStack();
    for (const auto& hud : Huds)
        hud->Destroy();
    if (ConsoleOverlay)
        ConsoleOverlay->Destroy();
}

ItemRef LayoutRuntime::PushMenu(std::string_view name) {
    Stack.push_back({std::string(name), LayoutNode::Load(Context, std::string(name) + ".qvMenu")});
    return Stack.back().Root;
}

void LayoutRuntime::PopMenu(std::string_view name) {
    // Searches from the top: with Main, Options and main open, popping MAIN takes the last. base()
    // points one past the match, hence std::prev below.
    const auto menu = std::find_if(Stack.rbegin(), Stack.rend(),
                                   [&](const Menu& open) { return EqualIgnoringCase(open.Name, name); });
    if (menu == Stack.rend())
        return;
    // Erasing destroys the entry that menu points to, so the root is copied first and retired once
    // it is off the stack.
    const NodeRef root = menu->Root;
    Stack.erase(std::prev(menu.base()));
    root->Retire();
}

void LayoutRuntime::ClearMenuStack() {
    // The stack is emptied before the first Retire, so a menu pushed in the course of it would
    // land in the new stack, not in the list being walked.
    for (const Menu& menu : std::exchange(Stack, {}))
        menu.Root->Retire();
}

OverlayRef LayoutRuntime::CreateHud(std::string_view file, bool lasting) {
    return Huds.emplace_back(std::make_shared<Overlay>(Context, file, lasting));
}

OverlayRef LayoutRuntime::CreateConsole(std::string_view file) {
    if (const auto earlier = std::exchange(ConsoleOverlay, std::make_shared<Overlay>(Context, file, true)))
        earlier->Destroy();
    return ConsoleOverlay;
}

ItemRef LayoutRuntime::MenuItem(std::string_view templateFile) {
    return LayoutNode::Load(Context, templateFile);
}

void LayoutRuntime::MenuRefresh() {
    Context->Library.Reload(Console);
}

void LayoutRuntime::Advance(double seconds) {
    Context->Now += seconds;
    std::erase_if(Huds, [](const auto& hud) { return !hud->Open; });
}

void LayoutRuntime::DropSceneOverlays() {
    // Lasting overlays go back in their old order: A lasting, B not, C lasting leaves A, C.
    for (const auto& hud : std::exchange(Huds, {})) {
        if (hud->Lasting)
            Huds.push_back(hud);
        else
            hud->Destroy();
    }
}

Size LayoutRuntime::GetScreenSize() const {
    return Context->GetScreenSize();
}

DrawList LayoutRuntime::GetDrawList() const {
    const PlacedItem screen = PlacedItem::Screen(GetScreenSize());
    DrawList list;
    for (const NodeRef& root : GetRoots())
        CollectVisible(screen.Place(*root), list);
    return list;
}

DrawList LayoutRuntime::GetDrawList(const ItemRef& root) const {
    DrawList list;
    // The item must not be null. If it has a parent, that is left out, and the item stands
    // directly on the screen.
    CollectVisible(PlacedItem::Screen(GetScreenSize()).Place(static_cast<const LayoutNode&>(*root)), list);
    return list;
}

std::vector<std::string> LayoutRuntime::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const PlacedItem& item : GetDrawList())
        if (!Trim(item.Node->GetText()).empty())
            texts.emplace_back(item.Node->GetText());
    return texts;
}

std::optional<ItemView> LayoutRuntime::FindText(std::string_view text) const {
    const DrawList list = GetDrawList();
    const auto item = std::find_if(list.rbegin(), list.rend(),
                                   [&](const PlacedItem& shown) { return shown.Node->GetText() == text; });
    return item == list.rend() ? std::nullopt : std::optional(ViewOf(*item, true));
}

ItemRef LayoutRuntime::FindItem(std::string_view name) const {
    const std::vector<NodeRef> roots = GetRoots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        if (NodeRef item = (*root)->Find(name))
            return item;
    return nullptr;
}

ItemView LayoutRuntime::Inspect(const ItemRef& item) const {
    if (!item)
        return {};
    const auto& node = static_cast<const LayoutNode&>(*item);
    // An item whose menu has been popped can still be inspected; its root is no longer among the
    // open ones, so Visible is false.
    const bool isShown = std::ranges::count(GetRoots(), &RootOf(node), &NodeRef::get) > 0;
    return ViewOf(Locate(node, PlacedItem::Screen(GetScreenSize())), isShown);
}

std::size_t LayoutRuntime::ItemCount() const {
    // The console is taken off even while it is not shown: 50 live items with 12 of them in the
    // console give 38.
    return Context->LiveItems - (ConsoleOverlay ? CountItems(*ConsoleOverlay->Root) : 0);
}

std::vector<NodeRef> LayoutRuntime::GetRoots() const {
    std::vector<NodeRef> roots;
    for (const auto& hud : Huds)
        if (hud->Open)
            roots.push_back(hud->Root);
    for (const Menu& menu : Stack)
        roots.push_back(menu.Root);
    if (ConsoleShown && ConsoleOverlay && ConsoleOverlay->Open)
        roots.push_back(ConsoleOverlay->Root);
    return roots;
}

std::vector<NodeRef> LayoutRuntime::GetPointerRoots() const {
    // A shown console shuts out everything behind it, even where it has no use for the pointer
    // itself.
    if (ConsoleShown && ConsoleOverlay)
        return {ConsoleOverlay->Root};

    // The topmost menu that shows buries the others. It leaves the pointer to the overlays only if it has no use for
    // it.
    const PlacedItem screen = PlacedItem::Screen(GetScreenSize());
    // With Main below and Hint on top: an interactive Hint gets the pointer alone, a merely
    // visible one sends it to the overlays, and a hidden one lets the search go on to Main.
    for (auto menu = Stack.rbegin(); menu != Stack.rend(); ++menu) {
        const Presence presence = GetPresence(screen.Place(*menu->Root));
        if (presence == Presence::Interactive)
            return {menu->Root};
        if (presence == Presence::Visible)
            break;
    }
    std::vector<NodeRef> roots;
    for (auto hud = Huds.rbegin(); hud != Huds.rend(); ++hud)
        roots.push_back((*hud)->Root);
    return roots;
}

HitPath LayoutRuntime::FindHits(Point point) const {
    const PlacedItem screen = PlacedItem::Screen(GetScreenSize());
    HitPath path;
    // The first root that is hit wins, so a path never mixes two layouts.
    for (const NodeRef& root : GetPointerRoots())
        if (path.empty())
            path = HitTest(screen, root, point);
    return path;
}

bool LayoutRuntime::TakesPointer() const {
    const PlacedItem screen = PlacedItem::Screen(GetScreenSize());
    return std::ranges::any_of(GetPointerRoots(), [&](const NodeRef& root) {
        return GetPresence(screen.Place(*root)) == Presence::Interactive;
    });
}

} // namespace Korvane::Runtime
