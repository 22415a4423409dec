/*
 * Steps a setting through its choices and mirrors the result in the widget. The setting itself is
 * the only record of the current choice: a step looks up its index, writes the neighbouring value
 * and reads it back for the caption. Arrow presses, the wheel and MouseClick all end in Left or
 * Right, which share Spin.
 */
#include "Logic/Menu/Support/MenuSpinner.h"

#include "Logic/Menu/Elements/SelectionList.h"
#include "Logic/Menu/Looks.h"
#include "Logic/Utils/Numbers.h"

#include <algorithm>

namespace Korvane {

MenuSpinner::MenuSpinner(SelectionList& list, std::string_view templateFile, std::string_view nameKey,
                         std::string_view setting, std::vector<SpinnerChoice> choices)
    : SettingWidget(list, templateFile, "MenuSpinner", setting), Choices(std::move(choices)) {
    SetCaption(nameKey, {NameItem, Child("NameFlash")});
    Child("CheckArea_LeftFlash")->SetColorData(Colors::Invisible, {3, Interpolation::Sine});
    Choose(GetValueIndex());

    HandlePointer(Item, {.Leave = Response::Select, .Press = Response::None});
    StepOnPress(CheckAreaLeftPanel, &ListEntry::Left);
    StepOnPress(CheckAreaRightPanel, &ListEntry::Right);
}

void MenuSpinner::StepOnPress(const ItemRef& area, bool (ListEntry::*step)()) {
    // The press selects the spinner in either case, but without OnClicked it does not step.
    area->SetClickedFunc(WhileEnabled([this, step](Point) {
        List.SetSelection(*this);
        if (!OnClicked)
            return;
        Click();
        (this->*step)();
    }));
}

bool MenuSpinner::Left() {
    return Spin(-1, CheckAreaLeftPanel, Anchors::CenterLeft, 43, 55);
}

bool MenuSpinner::Right() {
    return Spin(1, CheckAreaRightPanel, Anchors::CenterRight, 0, -18);
}

// The arrow is first put at its start and then sent to its end, so a quick second step replays the
// movement from the beginning. The result tells whether there is more than one choice to step
// between.
bool MenuSpinner::Spin(int direction, const ItemRef& arrow, Point anchor, float fromX, float toX) {
    Choose(GetValueIndex() + direction);
    arrow->SetPosData({fromX, 0, anchor, anchor});
    arrow->SetPosData({toX, 0, anchor, anchor}, {3, Interpolation::Linear});
    Hide(ValueItemFlash);
    ValueItemFlash->SetColorData(Colors::White, {3, Interpolation::Sine});
    return Choices.size() > 1;
}

// The index may lie outside the list: with three choices, -1 becomes 2 and 3 becomes 0. An empty
// list writes nothing, which also avoids a remainder by zero.
void MenuSpinner::Choose(int index) {
    if (Choices.empty())
        return;
    Settings.Var(Var, Choices[Mod<int>(index, std::ssize(Choices))].Value);
    UpdateSpinner();
}

int MenuSpinner::GetValueIndex() const {
    const auto found = std::ranges::find(Choices, GetValue(), &SpinnerChoice::Value);
    return found == Choices.end() ? -1 : static_cast<int>(found - Choices.begin());
}

// With no choices, or a setting changed elsewhere to an unlisted value, the index is -1 and the
// caption is blank.
void MenuSpinner::UpdateSpinner() {
    const int index = GetValueIndex();
    SetCaption(index < 0 ? "" : Choices[index].NameKey, {ValueItem, ValueItemFlash});
}

void MenuSpinner::Select() {
    SettingWidget::Select();
    NameItem->SetColorData({0, 0, 0, 0.95f}, {.Speed = 0.75f, .Kind = Interpolation::FullSine, .Loop = true});
    Show(Selection_Stars);
    Selection_Stars_Flash->SetColorImmediate({1, 1, 1, 0.8f});
    FadeAway(Selection_Stars_Flash);
}

void MenuSpinner::Deselect() {
    SettingWidget::Deselect();
    FadeAway(Selection_Stars);
    NameItem->SetColorData(Colors::RestingName, {3, Interpolation::Sine});
}

bool MenuSpinner::MouseClick(Point) {
    Trace("Mouse Click");
    Right();
    return false;
}

bool MenuSpinner::MouseRelease(Point) {
    Trace("Mouse Release");
    return false;
}

void MenuSpinner::MouseScroll(float wheel) {
    if (!Selected)
        return;
    if (wheel < 0)
        Left();
    else if (wheel > 0)
        Right();
    UpdateSpinner();
}

} // namespace Korvane
