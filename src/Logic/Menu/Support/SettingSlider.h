/*
 * Models a slider as one fraction, Perc, which Range converts to and from the setting's value.
 * Setters and steps may leave it off the grid or out of bounds until the next drawing snaps it.
 */
#pragma once

#include "Logic/Menu/SliderRange.h"
#include "Logic/Menu/Support/SettingWidget.h"

namespace Korvane {

/// The older slider: a bar, a block and a number.
class MenuSlider : public SettingWidget {
public:
    MenuSlider(SelectionList& list, std::string_view templateFile, std::string_view nameKey, std::string_view setting,
               const SliderRange& range);

    // False at the left end, and also when snapping undoes the step.
    bool Left() override { return Perc > 0 && MoveBy(-Range.GetStep()); }
    bool Right() override { return Perc < 1 && MoveBy(Range.GetStep()); }
    void Select() override;
    void Deselect() override;

    bool MouseClick(Point point) override;
    bool MouseRelease(Point point) override;
    void MouseScroll(float wheel) override;
    void MouseActivate() override;
    void MouseDeactivate() override;
    /// Follows the pointer from `MouseClick` until its button is let go.
    void Update(double elapsedTime) override;

    // These two show at the next update.
    void SetPerc(double perc) { Perc = perc; }
    void SetValue(double value) { SetPerc(GetPerc(value)); }
    double GetPerc(double value) const { return Range.ToPerc(value); }
    double GetValue() const { return Range.ToValue(Perc); }
    // Not clamped: with Left 50 and Width 200, X 100 gives 0.25 and X 30 gives -0.1.
    double CalcMousePerc(Point point) const { return (point.X - Bar.Left) / Bar.Width; }
    bool InsideClickArea(Point point) const { return IsInside(point, Bar); }
    void UpdateSlider();

private:
    bool MoveBy(double step);
    void DrawBar();

    const SliderRange Range;
    // Starts as the full bar that shows while the setting holds no number.
    double Perc = 1;
    float MouseOffsetX = 0;
    bool MouseHold = false;
    const ItemRef SelectedPanel = Child("Selected");
    const ItemRef HighlightPanel = Child("Highlight");
    const ItemRef SliderBar = Child("SliderBar");
    const ItemRef SliderBlock = Child("SliderBlock");
    const ItemRef SliderValue = Child("SliderValue");
    // Declared after SliderBar, which it needs, and measured once, before drawing changes that
    // item's width.
    const Rect Bar = GetArea(Child("Slider"), SliderBar);
};

} // namespace Korvane
