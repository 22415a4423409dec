/*
 * Turns clicks, drags, the wheel and steps into a fraction, and the fraction into a drawn bar and
 * a stored setting. Input changes Perc first; UpdateSlider then lets DrawBar snap and draw it, and
 * writes the value that results. A drag runs from MouseClick through Update until MouseHold drops.
 */
#include "Logic/Menu/Support/SettingSlider.h"

#include "Logic/Menu/Elements/SelectionList.h"
#include "Logic/Menu/ItemList.h"
#include "Logic/Menu/Looks.h"

namespace Korvane {

MenuSlider::MenuSlider(SelectionList& list, std::string_view templateFile, std::string_view nameKey,
                       std::string_view setting, const SliderRange& range)
    : SettingWidget(list, templateFile, "MenuSlider", setting), Range(range) {
    SetCaption(nameKey, {Child("Name")});
    // A setting that holds no number is left as it is until the player moves the bar.
    if (const std::optional<double> value = Engine.FocusMute.GetNumber(Var)) {
        // Loading also writes: a value off the grid is stored back snapped. With Min 0, Max 10 and
        // Precision 0.1, a setting of 3.4 becomes 3.
        SetValue(*value);
        UpdateSlider();
    } else {
        DrawBar();
    }

    HandlePointer(Item, {.Leave = Response::Select, .Press = Response::None, .Wheel = false});
    Item->SetClickedFunc(WhileEnabled([this](Point) {
        List.SetSelection(*this);
        Left();
        Click();
    }));
    Item->SetScrollFunc(WhileEnabled([this](float wheel) {
        if (!OnScroll)
            return;
        ReportScroll(wheel);
        MouseScroll(wheel);
    }));
}

void MenuSlider::Select() {
    SettingWidget::Select();
    FadeTo(SelectedPanel, Colors::White, 10);
}

void MenuSlider::Deselect() {
    SettingWidget::Deselect();
    SelectedPanel->SetColor(Colors::Invisible);
}

bool MenuSlider::MouseClick(Point point) {
    Trace("Mouse Click");
    // Remembers how far the widget's X lies from the pointer's: a pointer at 500 and a point at
    // 120 give 380, so Update reads a pointer at 530 as 150.
    MouseOffsetX = Engine.Host.Input.MousePos().X - point.X;
    SetPerc(CalcMousePerc(point));
    UpdateSlider();
    if (Parent && Parent->SetSelection(*this))
        Engine.PlaySound("Clicked.wav");
    MouseHold = true;
    return false;
}

bool MenuSlider::MouseRelease(Point) {
    Trace("Mouse Release");
    MouseHold = false;
    return true;
}

void MenuSlider::MouseScroll(float wheel) {
    if (Selected)
        MoveBy(Range.GetWheelStep(wheel));
}

void MenuSlider::MouseActivate() {
    SettingWidget::MouseActivate();
    FadeTo(HighlightPanel, Colors::White, 10);
}

void MenuSlider::MouseDeactivate() {
    SettingWidget::MouseDeactivate();
    HighlightPanel->SetColor(Colors::Invisible);
}

void MenuSlider::Update(double) {
    const InputService& input = Engine.Host.Input;
    // A button let go elsewhere ends the drag here, even without a MouseRelease.
    MouseHold = MouseHold && input.MouseKeyPressed();
    if (!MouseHold)
        return;
    SetPerc(CalcMousePerc({input.MousePos().X - MouseOffsetX}));
    UpdateSlider();
}

bool MenuSlider::MoveBy(double step) {
    const double before = Perc;
    Perc += step;
    UpdateSlider();
    // UpdateSlider has snapped Perc by now, so a step that the bounds swallow counts as no move.
    return Perc != before;
}

void MenuSlider::UpdateSlider() {
    DrawBar();
    Engine.FocusMute.Var(Var, GetValue());
}

void MenuSlider::DrawBar() {
    Perc = Range.Snap(Perc);
    const auto width = static_cast<float>(Bar.Width * Perc);
    SliderBar->SetSize({width, Bar.Height});
    // Centres the block on the bar's end: a width of 50 and a block 20 wide give 40.
    SliderBlock->SetPos({width - SliderBlock->GetSize().Width / 2, 0});
    SliderValue->SetText(ToText(GetValue()));
}

} // namespace Korvane
