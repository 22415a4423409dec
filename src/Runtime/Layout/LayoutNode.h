#pragma once

#include "Runtime/Layout/AnimatedColor.h"
#include "Runtime/Layout/AnimatedPlacement.h"
#include "Runtime/Layout/ItemTemplate.h"

namespace Korvane::Runtime {

struct LayoutContext;
class LayoutNode;
using NodeRef = std::shared_ptr<LayoutNode>;

struct PointerHandlers {
    LayoutItem::HoverHandler Entered;
    LayoutItem::HoverHandler Left;
    LayoutItem::ButtonHandler Pressed;
    LayoutItem::ButtonHandler Released;
    LayoutItem::ScrollHandler Scrolled;

    bool Any() const { return Entered || Left || Pressed || Released || Scrolled; }
};

/// A live item: its template, and what the game has changed since.
class LayoutNode final : public LayoutItem {
public:
    /// Builds the items of a layout file and returns their root.
    static NodeRef Load(const std::shared_ptr<LayoutContext>& context, std::string_view file);

    LayoutNode(std::shared_ptr<LayoutContext> context, std::shared_ptr<const LayoutTemplate> layout,
               const ItemTemplate& look);
    ~LayoutNode() override;

    ItemRef GetChild(std::string_view name) override;
    ItemRef AddItem(std::string_view templateFile) override;
    void AddItem(const ItemRef& item) override;
    void DelItem(const ItemRef& item) override;
    void Clear() override;

    void SetText(std::string_view text) override { Text = text; }
    void SetImage(TextureRef texture) override { Image = std::move(texture); }
    void SetFont(std::string_view name) override { Font = name; }
    void SetIntName(std::string_view id) override { IntName = id; }
    std::string GetIntName() const override { return IntName; }

    void SetColorImmediate(Color color) override { Tint.Set(color); }
    void SetColorFade(FadeMode mode, float rate) override { Tint.SetFade(mode, rate, Now()); }
    void SetColor(Color color) override { Tint.FadeTo(color, Now()); }
    void SetColorData(Color color, Motion motion) override { Tint.Animate(color, motion, Now()); }
    void SetAlpha(float alpha) override { Tint.SetAlpha(alpha); }
    void SetColorClamp(bool clamp) override { ClampsColor = clamp; }

    void SetPos(Point position) override;
    Point GetPos() const override;
    void SetPosData(Placement placement, Motion motion) override { Place.MoveTo(placement, motion, Now()); }
    void SetPosDataTween(Placement placement, Tween tween) override { Place.MoveTo(placement, tween, Now()); }
    void SetSize(Size size) override { GivenSize = size; }
    Size GetSize() const override;
    void SetRotation(const Matrix34& rotation) override;
    void SetRot(float radians) override { Rotation = radians; }
    void SetOffset(Point offset) override { Offset = offset; }

    void SetActivateFunc(HoverHandler entered) override { Keep(Handlers.Entered, std::move(entered)); }
    void SetDeactivateFunc(HoverHandler left) override { Keep(Handlers.Left, std::move(left)); }
    void SetClickedFunc(ButtonHandler pressed) override { Keep(Handlers.Pressed, std::move(pressed)); }
    void SetReleasedFunc(ButtonHandler released) override { Keep(Handlers.Released, std::move(released)); }
    void SetScrollFunc(ScrollHandler scrolled) override { Keep(Handlers.Scrolled, std::move(scrolled)); }

    /// The nearest descendant of that name, those of the item's own file first; null when there is none.
    NodeRef Find(std::string_view name) const;
    /// Drops the handlers here and below, with whatever they captured, and takes no more until attached again.
    void Retire() { SetRetired(true); }

    const LayoutNode* GetParent() const { return Parent; }
    const std::vector<NodeRef>& GetChildren() const { return Children; }
    const PointerHandlers& GetHandlers() const { return Handlers; }
    /// Whether this is the root of a template that was added to a panel.
    bool IsEntry() const { return Parent && &Look == &Layout->Root; }

    /// The item's area before it is turned, measured from the corner of a parent of that size.
    Rect GetAreaIn(Size parent) const;
    float GetRotation() const { return Rotation; }
    Color GetColor() const;
    bool EndsTransparent() const { return Tint.EndsTransparent(); }

    /// Empty unless the item is a text.
    std::string_view GetText() const { return Look.ShowsText ? Text : std::string_view(); }
    std::string_view GetImage() const { return Image ? Image->Name : std::string_view(); }
    std::string_view GetFont() const { return Font; }
    bool Paints() const { return !Look.Plate.Fill.empty() || Look.Plate.Border || Image || !GetText().empty(); }

    const ItemTemplate& Look;

private:
    struct Axis;

    template <typename Handler>
    void Keep(Handler& slot, Handler handler) {
        if (!Retired)
            slot = std::move(handler);
    }

    double Now() const;
    void SetRetired(bool retired);
    void Detach(LayoutNode& child);
    NodeRef Search(std::string_view name, bool intoEntries) const;
    float Measure(const Axis& axis) const;
    float MeasureIn(const Axis& axis, float parent) const;

    std::shared_ptr<LayoutContext> Context;
    std::shared_ptr<const LayoutTemplate> Layout; ///< Keeps `Look` alive when the file is read again.
    LayoutNode* Parent = nullptr;
    std::vector<NodeRef> Children;

    std::string Text;
    std::string Font;
    std::string IntName;
    TextureRef Image;
    AnimatedColor Tint;
    bool ClampsColor = false;
    AnimatedPlacement Place;
    std::optional<Size> GivenSize;
    float Rotation;
    Point Offset;
    PointerHandlers Handlers;
    bool Retired = false;
};

} // namespace Korvane::Runtime
