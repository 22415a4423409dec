#pragma once

#include "Logic/Menu/Elements/MenuElement.h"
#include "Logic/Menu/SliderRange.h"

namespace Korvane::MenuElements {

/// What the value bar and the option slider share: a fraction that keys, wheel and drags change, shown as the
/// length of a bar.
class SliderBar : public MenuElement {
public:
    static constexpr float SliderMinWidth = 33;

    double GetPerc(double value) const { return Range.ToPerc(value); }
    double GetValue() const { return Range.ToValue(Perc); }
    /// Puts the fraction on the grid and applies it; the bar glides there unless `force` is set.
    virtual void UpdateSlider(bool force = false) = 0;
    /// Ends the glide or the drag that is waiting.
    void SetSliderSize(float width, bool force = false);
    void DelItem(int) override { TakeOffPanel(); }

    const SliderRange Range;
    double Perc = 1;
    const ItemRef NameItem = Child("Name");
    const ItemRef ClickableArea = Child("ClickableArea");
    const ItemRef SliderPanel = Child("Slider");
    const float SliderMaxWidth = SliderPanel->GetSize().Width;
    const float SliderMaxHeight = SliderPanel->GetSize().Height;

protected:
    /// The clock that glides and drags run on.
    struct Pace {
        Scheduler& Clock;
        double StepLength; ///< In the clock's units.
        int StepsPerGlide;
    };

    SliderBar(SelectionList& list, std::string_view templateFile, const SliderRange& range, const Pace& pace);

    /// False, and nothing else, at the end of the bar.
    bool Step(int direction, bool force);
    /// Follows the pointer for as long as its button is held.
    virtual void BeginDrag(Point pressWithinArea);
    virtual void TraceDrag(std::string_view /*line*/) const {}
    /// The width that shows the fraction, which is never less than `SliderMinWidth`.
    float GetDrawnWidth() const;

private:
    Thread Glide(float from, float to);
    Thread Drag(float offsetPosX);

    const Pace Timing;
    SchedulerThread SliderThread;
};

} // namespace Korvane::MenuElements
