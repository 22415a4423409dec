/*
 * Draws a value bar and keeps the bound setting in step with it. Keys, wheel, drag and `SetValue`
 * all change `Perc` and then call `UpdateSlider`, which draws the bar and stores the value.
 */
#include "Logic/Menu/Elements/MenuSlider.h"

#include "Logic/Menu/Elements/SelectionList.h"
#include "Logic/Menu/Looks.h"
#include "Logic/Utils/Numbers.h"

namespace Korvane::MenuElements {

MenuSlider::MenuSlider(SelectionList& list, std::string_view templateFile, std::string_view nameKey,
                       std::string_view setting, const SliderRange& range)
    : SliderBar(list, templateFile, range,
                {.Clock = list.Menu.Engine.GameThread, .StepLength = 1.0 / 60, .StepsPerGlide = 20}),
      Var(setting) {
    SetCaption(nameKey, {NameItem, NameItemFlash});
    SliderPanel->SetColorImmediate({0.65f, 0, 0, 1});
    StartAs(HoverImage, Colors::Invisible, 1);
    // The wheel is left out because `SliderBar` has already put its own scroll handler on `Item`.
    HandlePointer(Item, {.Press = Response::None, .Wheel = false});

    // A setting that holds no number is left as it is until the player moves the bar.
    if (const std::optional<double> value = Engine.FocusMute.GetNumber(Var)) {
        Perc = GetPerc(*value);
        MenuSlider::UpdateSlider(true);
    } else {
        // `UpdateSlider` would write the setting, so only the bar is drawn.
        DrawBar(true);
    }
}

void MenuSlider::Activate() {
    Show(HoverImage);
    Flash(2);
}

void MenuSlider::Deactivate() {
    Hide(HoverImage);
}

void MenuSlider::Flash(float speed) {
    FlashUp(NameItemFlash, speed);
}

void MenuSlider::SetValue(double value) {
    Perc = GetPerc(value);
    UpdateSlider();
}

void MenuSlider::UpdateSlider(bool force) {
    // Drawing comes first because it snaps `Perc`, and the setting is written from the snapped
    // state.
    DrawBar(force);
    if (!Var.empty())
        Engine.FocusMute.Var(Var, GetValue());
}

void MenuSlider::RefuseDragAndWheel() {
    ClickableArea->SetClickedFunc({});
    Item->SetScrollFunc({});
}

// With a full width of 200 and a shortest of 10, a `Perc` of 0.02 gives a bar 10 wide with an
// alpha of 4 / 10.
void MenuSlider::DrawBar(bool force) {
    Perc = Range.Snap(Perc);
    SetSliderSize(GetDrawnWidth(), force);
    // Below its shortest length the bar fades instead.
    SliderPanel->SetAlpha(ClampMinMax<float>(SliderMaxWidth * Perc / SliderMinWidth, 0, 1));
}

void MenuSlider::BeginDrag(Point pressWithinArea) {
    TraceDrag("xxx");
    SliderBar::BeginDrag(pressWithinArea);
}

} // namespace Korvane::MenuElements
