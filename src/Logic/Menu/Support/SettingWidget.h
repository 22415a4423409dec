#pragma once

#include "Logic/Menu/Elements/MenuElement.h"

namespace Korvane {

/// What the older slider and spinner share: each edits one setting, which it writes at every change, and offers
/// pointer hooks for an owner to call. Points are within the widget.
class SettingWidget : public MenuElement {
public:
    bool OffersSelect() const override { return true; }
    void Select() override;
    void Deselect() override;
    void DelItem(int) override { TakeOffPanel(); }

    /// These two say whether the event is used up.
    virtual bool MouseClick(Point point) = 0;
    virtual bool MouseRelease(Point point) = 0;
    /// Acts only while the widget is `Selected`.
    virtual void MouseScroll(float wheel) = 0;
    virtual void MouseActivate() { Trace("Mouse Activate"); }
    virtual void MouseDeactivate() { Trace("Mouse Deactivate"); }
    virtual void Update(double /*elapsedTime*/) {}

    const std::string Var;
    bool Selected = false;

protected:
    SettingWidget(SelectionList& list, std::string_view templateFile, std::string_view className,
                  std::string_view setting);

    void Trace(std::string_view event) const;
    /// Without its edges.
    static bool IsInside(Point point, Rect area);
    static Rect GetArea(const ItemRef& placed, const ItemRef& sized);

    SettingsService& Settings;

private:
    const std::string_view ClassName;
};

} // namespace Korvane
