/*
 * Runs the tree of live items built from a layout's templates. Parents own their children through
 * shared pointers, while a child points back with a plain `Parent`, so whatever changes one side
 * must change the other. Colours and positions are computed for the shared clock when asked for.
 * Sizes are either measured up the parents to the screen or worked out from a parent size that the
 * caller passes. Items taken out of the tree are retired, which drops their handlers.
 */
#include "Runtime/Layout/LayoutNode.h"

#include "Host/HostError.h"
#include "Runtime/Layout/LayoutContext.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Korvane::Runtime {

/// The members that speak of one direction.
struct LayoutNode::Axis {
    // Pointers to members let one measuring routine serve both directions.
    Length ItemTemplate::*Wanted;
    float Size::*Extent;
    float Placement::*Shift;

    static const Axis Across;
    static const Axis Down;
};

const LayoutNode::Axis LayoutNode::Axis::Across{&ItemTemplate::Width, &Size::Width, &Placement::X};
const LayoutNode::Axis LayoutNode::Axis::Down{&ItemTemplate::Height, &Size::Height, &Placement::Y};

NodeRef LayoutNode::Load(const std::shared_ptr<LayoutContext>& context, std::string_view file) {
    const auto layout = context->Library.Get(file);
    // Must pass the layout's own root and not a copy, since `IsEntry` compares addresses.
    return std::make_shared<LayoutNode>(context, layout, layout->Root);
}

// `Text` has to use the member `Context`, because the parameter has been moved from by then.
LayoutNode::LayoutNode(std::shared_ptr<LayoutContext> context, std::shared_ptr<const LayoutTemplate> layout,
                       const ItemTemplate& look)
    : Look(look), Context(std::move(context)), Layout(std::move(layout)),
      Text(look.TextIsKey ? Context->Texts.Translate(look.Text) : look.Text), Font(look.Font), Tint(look.Tint),
      Place(look.Place), Rotation(look.Rotation) {
    if (!look.Image.empty())
        Image = std::make_shared<const TextureFile>(TextureFile{look.Image});
    for (const ItemTemplate& child : look.Children)
        Children.emplace_back(std::make_shared<LayoutNode>(Context, Layout, child))->Parent = this;
    // Comes last: if building a child throws, this destructor never runs and could not take the
    // count back.
    ++Context->LiveItems;
}

LayoutNode::~LayoutNode() {
    // Children that someone else still holds would otherwise keep a dangling `Parent`.
    Clear();
    --Context->LiveItems;
}

ItemRef LayoutNode::GetChild(std::string_view name) {
    if (NodeRef child = Find(name))
        return child;
    const std::string under = Look.Name.empty() ? "" : " under \"" + Look.Name + '"';
    throw HostError(Layout->File + " has no child \"" + std::string(name) + '"' + under);
}

ItemRef LayoutNode::AddItem(std::string_view templateFile) {
    const ItemRef item = Load(Context, templateFile);
    AddItem(item);
    return item;
}

void LayoutNode::AddItem(const ItemRef& item) {
    const NodeRef node = std::static_pointer_cast<LayoutNode>(item);
    if (!node)
        return;
    // A cycle would keep its items alive for good and send `Measure` up the parents without end.
    for (const LayoutNode* above = this; above; above = above->Parent)
        if (above == node.get())
            throw HostError("An item of " + Layout->File + " cannot be added to itself");
    // `node` keeps the item alive while its old parent lets go. Adding a child again moves it to
    // the end.
    if (node->Parent)
        node->Parent->Detach(*node);
    node->Parent = this;
    Children.push_back(node);
    // Adding to a live parent lets the item take handlers again, but does not bring back dropped
    // ones.
    node->SetRetired(Retired);
}

void LayoutNode::DelItem(const ItemRef& item) {
    const NodeRef node = std::static_pointer_cast<LayoutNode>(item);
    if (!node || node->Parent != this)
        return;
    Detach(*node);
    node->Retire();
}

void LayoutNode::Clear() {
    // Empties the list first, so that handlers dying in the loop cannot disturb it.
    for (const NodeRef& child : std::exchange(Children, {})) {
        child->Parent = nullptr;
        child->Retire();
    }
}

void LayoutNode::SetPos(Point position) {
    const Placement& target = Place.GetTarget();
    SetPosData({position.X, position.Y, target.Item, target.Parent}, {});
}

Point LayoutNode::GetPos() const {
    const Placement placement = Place.At(Now());
    return {placement.X, placement.Y};
}

Size LayoutNode::GetSize() const {
    return {Measure(Axis::Across), Measure(Axis::Down)};
}

void LayoutNode::SetRotation(const Matrix34& rotation) {
    // Only the direction of the right axis counts: (0, 1) gives a quarter turn.
    Rotation = std::atan2(rotation.Right.Y, rotation.Right.X);
}

NodeRef LayoutNode::Find(std::string_view name) const {
    const NodeRef own = Search(name, false);
    return own ? own : Search(name, true);
}

Rect LayoutNode::GetAreaIn(Size parent) const {
    const Placement place = Place.At(Now());
    const float width = MeasureIn(Axis::Across, parent.Width);
    const float height = MeasureIn(Axis::Down, parent.Height);
    // A width of 200 centred in 800 and shifted by 10 starts at 400 - 100 + 10 = 310.
    return {parent.Width * place.Parent.X - width * place.Item.X + place.X + Offset.X,
            parent.Height * place.Parent.Y - height * place.Item.Y + place.Y + Offset.Y, width, height};
}

Color LayoutNode::GetColor() const {
    const Color color = Tint.At(Now());
    if (!ClampsColor)
        return color;
    return {std::min(color.R, 1.0f), std::min(color.G, 1.0f), std::min(color.B, 1.0f), std::min(color.A, 1.0f)};
}

double LayoutNode::Now() const {
    return Context->Now;
}

void LayoutNode::SetRetired(bool retired) {
    // Set before anything is dropped, so that `Keep` refuses handlers offered meanwhile.
    Retired = retired;
    // What a handler captured may call back as it dies, so it dies last and the children are walked in a copy.
    const PointerHandlers dropped = retired ? std::exchange(Handlers, {}) : PointerHandlers{};
    for (const NodeRef& child : std::vector(Children))
        child->SetRetired(retired);
}

void LayoutNode::Detach(LayoutNode& child) {
    child.Parent = nullptr;
    // May release the last reference to the child, so callers hold one of their own.
    std::erase_if(Children, [&](const NodeRef& candidate) { return candidate.get() == &child; });
}

NodeRef LayoutNode::Search(std::string_view name, bool intoEntries) const {
    std::vector<const LayoutNode*> queue{this};
    // Breadth first, so the nearest match wins. An index is used because the queue grows during
    // the walk.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const NodeRef& child : queue[next]->Children) {
            if (child->IsEntry() && !intoEntries)
                continue;
            if (EqualIgnoringCase(child->Look.Name, name))
                return child;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

float LayoutNode::Measure(const Axis& axis) const {
    // Without a share the parent's size does not matter, which spares the climb.
    if (GivenSize || (Look.*axis.Wanted).Share == 0)
        return MeasureIn(axis, 0);
    return MeasureIn(axis, Parent ? Parent->Measure(axis) : Context->GetScreenSize().*axis.Extent);
}

float LayoutNode::MeasureIn(const Axis& axis, float parent) const {
    if (GivenSize)
        return *GivenSize.*axis.Extent;
    const Length& length = Look.*axis.Wanted;
    if (!length.FitsContent)
        return std::max(length.Share * parent + length.Units, 0.0f);

    // Children at 10 and 100 with widths of 50 and 30 reach 130. Shares count as 0 here, since the
    // parent's size is what is being sought, and targets are used so that the size holds still
    // during a move.
    float reach = 0;
    for (const NodeRef& child : Children)
        reach = std::max(reach, child->Place.GetTarget().*axis.Shift + child->MeasureIn(axis, 0));
    return reach;
}

} // namespace Korvane::Runtime
