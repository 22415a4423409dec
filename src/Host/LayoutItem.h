#pragma once

#include "Host/Animation.h"
#include "Host/Color.h"
#include "Host/Interface.h"
#include "Host/Matrix34.h"
#include "Host/ScreenGeometry.h"
#include "Host/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Korvane {

class LayoutItem;

/// Stays safe to call after the item's layout is gone.
using ItemRef = std::shared_ptr<LayoutItem>;

enum class FadeMode {
    Steady = 1, ///< Arrives after 1 / rate seconds.
    Eased = 2,  ///< Starts fast and slows down towards the target.
};

/// One node of a layout: a panel, a picture or a text. Its colour tints everything below it.
class LayoutItem : public Interface {
public:
    using HoverHandler = std::function<void()>;
    /// Receives the pointer's position within the item.
    using ButtonHandler = std::function<void(Point)>;
    /// Receives the wheel's travel, 120 a notch and positive downwards.
    using ScrollHandler = std::function<void(float)>;

    /// The descendant of that name. Throws `HostError`, naming the file and the child, when there is none.
    virtual ItemRef GetChild(std::string_view name) = 0;
    /// Creates a child from a template file.
    virtual ItemRef AddItem(std::string_view templateFile) = 0;
    virtual void AddItem(const ItemRef& item) = 0;
    virtual void DelItem(const ItemRef& item) = 0;
    virtual void Clear() = 0;

    virtual void SetText(std::string_view text) = 0;
    virtual void SetImage(TextureRef texture) = 0;
    virtual void SetFont(std::string_view name) = 0;
    /// A label of the game's own, to tell items apart by.
    virtual void SetIntName(std::string_view id) = 0;
    virtual std::string GetIntName() const = 0;

    virtual void SetColorImmediate(Color color) = 0;
    /// Sets how later calls of `SetColor` fade.
    virtual void SetColorFade(FadeMode mode, float rate) = 0;
    virtual void SetColor(Color color) = 0;
    virtual void SetColorData(Color color, Motion motion) = 0;
    virtual void SetAlpha(float alpha) = 0;
    /// Keeps an over-bright colour from passing more than 1 on to the children.
    virtual void SetColorClamp(bool clamp) = 0;

    /// Changes the shift of the item's placement and keeps its anchors.
    virtual void SetPos(Point position) = 0;
    virtual Point GetPos() const = 0;
    virtual void SetPosData(Placement placement, Motion motion = {}) = 0;
    virtual void SetPosDataTween(Placement placement, Tween tween) = 0;
    virtual void SetSize(Size size) = 0;
    virtual Size GetSize() const = 0;
    /// Turns the item about its centre as the matrix turns about Z.
    virtual void SetRotation(const Matrix34& rotation) = 0;
    virtual void SetRot(float radians) = 0;
    /// A further shift, which placing the item leaves alone.
    virtual void SetOffset(Point offset) = 0;

    // A later handler replaces the earlier one. An event goes to the nearest item at or above the one under
    // the pointer that has a handler for it.
    virtual void SetActivateFunc(HoverHandler entered) = 0;
    virtual void SetDeactivateFunc(HoverHandler left) = 0;
    virtual void SetClickedFunc(ButtonHandler pressed) = 0;
    virtual void SetReleasedFunc(ButtonHandler released) = 0;
    virtual void SetScrollFunc(ScrollHandler scrolled) = 0;
};

} // namespace Korvane
