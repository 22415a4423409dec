/*
 * Keeps the selected flag, prints widget events, and measures the areas that the slider and the
 * spinner test points against. Derived versions of Select and Deselect call these to keep Selected
 * right, on which the wheel depends.
 */
#include "Logic/Menu/Support/SettingWidget.h"

namespace Korvane {

SettingWidget::SettingWidget(SelectionList& list, std::string_view templateFile, std::string_view className,
                             std::string_view setting)
    : MenuElement(list, templateFile), Var(setting), Settings(Engine.Host.Settings), ClassName(className) {}

void SettingWidget::Select() {
    Trace("Select");
    Selected = true;
}

void SettingWidget::Deselect() {
    Trace("Deselect");
    Selected = false;
}

void SettingWidget::Trace(std::string_view event) const {
    Engine.Print(std::string("^3").append(event).append(" (").append(ClassName).append("): ^7") + Item->GetIntName());
}

// The extra comparisons exclude the left and top edges: with Left at 10, X 10 is outside.
bool SettingWidget::IsInside(Point point, Rect area) {
    return area.Contains(point) && point.X > area.Left && point.Y > area.Top;
}

Rect SettingWidget::GetArea(const ItemRef& placed, const ItemRef& sized) {
    const Point position = placed->GetPos();
    const Size size = sized->GetSize();
    return {position.X, position.Y, size.Width, size.Height};
}

} // namespace Korvane
