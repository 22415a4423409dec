/*
 * Turns key steps, the wheel and dragging into the fraction `Perc`, and sizes the bar to match.
 * Each input changes `Perc` and calls the subclass's `UpdateSlider`, which comes back to
 * `SetSliderSize`. Gradual movement runs in coroutines on the clock given in `Pace`.
 */
#include "Logic/Menu/Elements/SliderBar.h"

#include "Logic/Utils/Numbers.h"

namespace Korvane::MenuElements {

SliderBar::SliderBar(SelectionList& list, std::string_view templateFile, const SliderRange& range, const Pace& pace)
    : MenuElement(list, templateFile), Range(range), Timing(pace) {
    // `BeginDrag` is called when the press comes, not during construction, so a subclass's
    // override runs.
    ClickableArea->SetClickedFunc(WhileEnabled([this](Point within) { BeginDrag(within); }));
    Item->SetScrollFunc(WhileEnabled([this](float wheel) {
        Perc += Range.GetWheelStep(wheel);
        UpdateSlider();
        ReportScroll(wheel);
    }));
}

bool SliderBar::Step(int direction, bool force) {
    if (direction < 0 ? Perc <= 0 : Perc >= 1)
        return false;
    Perc += direction * Range.GetStep();
    UpdateSlider(force);
    return true;
}

float SliderBar::GetDrawnWidth() const {
    return ClampMinMax(static_cast<float>(SliderMaxWidth * Perc), SliderMinWidth, SliderMaxWidth);
}

void SliderBar::SetSliderSize(float width, bool force) {
    // A glide still under way would go on resizing the bar. The next one starts from the width
    // reached so far.
    Timing.Clock.Stop(SliderThread);
    if (force)
        SliderPanel->SetSize({width, SliderMaxHeight});
    else
        SliderThread = Timing.Clock.Run(Lifetime, [=, this] { return Glide(SliderPanel->GetSize().Width, width); });
}

// From 100 to 200 in 5 steps the loop sets 100, 120, 140, 160 and 180, and the last line sets 200
// exactly.
Thread SliderBar::Glide(float from, float to) {
    for (int step = 0; step < Timing.StepsPerGlide; ++step) {
        SliderPanel->SetSize({Lerp(from, to, static_cast<float>(step) / Timing.StepsPerGlide), SliderMaxHeight});
        co_await Wait(Timing.StepLength);
    }
    SliderPanel->SetSize({to, SliderMaxHeight});
}

void SliderBar::BeginDrag(Point pressWithinArea) {
    // With the mouse at 500 and the press 120 into the area, this is 380, where the area begins.
    const float offsetPosX = Engine.Host.Input.MousePos().X - pressWithinArea.X;
    // A glide that went on beside the drag would end last, and leave the bar at a length that is no longer true.
    SetSliderSize(GetDrawnWidth(), true);
    SliderThread = Timing.Clock.Spawn(Lifetime, [=, this] { return Drag(offsetPosX); });
}

Thread SliderBar::Drag(float offsetPosX) {
    const InputService& input = Engine.Host.Input;
    TraceDrag("Start van loop");
    // The button is polled, so the drag goes on when the pointer leaves the area.
    while (input.MouseKeyPressed()) {
        TraceDrag("We zijn pressed");
        Perc = ClampMinMax<double>((input.MousePos().X - offsetPosX) / SliderMaxWidth, 0, 1);
        UpdateSlider(true);
        co_await Wait(Timing.StepLength);
    }
    TraceDrag("Eind van loop");
}

} // namespace Korvane::MenuElements
