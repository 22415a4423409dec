/*
 * Lets the player choose one of a mode's options by moving a bar. The fraction `Perc` is the
 * working state: `UpdateSlider` snaps it, turns it into a position and writes that to the shared
 * `ModeOption`, which must outlive the slider. The option's text follows when the fraction
 * changes.
 */
#include "Logic/Menu/Elements/MenuSliderItem.h"

#include "Logic/Menu/Elements/SelectionList.h"
#include "Logic/Menu/Looks.h"

namespace Korvane::MenuElements {
namespace {

constexpr Color RestingBar{0.75f, 0.75f, 0.75f, 1};
constexpr Color DisabledBar{0.75f, 0.75f, 0.75f, 0.2f};

// Five options have 4 steps between them, which makes the precision 0.25. One option or none gives
// 0, so a caller that divides by the result must raise it to 1 first.
int CountSteps(const ModeOption& configuration) {
    return std::max<int>(std::ssize(configuration.Options) - 1, 0);
}

} // namespace

MenuSliderItem::MenuSliderItem(SelectionList& list, std::string_view templateFile, std::string_view nameKey,
                               ModeOption& configuration, Color color)
    : SliderBar(list, templateFile, {.Precision = 1.0 / std::max(CountSteps(configuration), 1)},
                {.Clock = list.Menu.Engine.PhysicsThread, .StepLength = 1, .StepsPerGlide = 5}),
      Configuration(configuration), ItemColor(color) {
    SetCaption(nameKey, {NameItem});
    Hide(LeftButtonInside);
    Hide(RightButtonInside);
    SliderPanel->SetColor(RestingBar);

    HandlePointer(Item, {.Press = Response::None, .Release = Response::Report, .Wheel = false});
    List.Menu.OnPointerPress(LeftButtonInside, Lifetime.Guard([this] { Left(); }));
    List.Menu.OnPointerPress(RightButtonInside, Lifetime.Guard([this] { Right(); }));

    Perc = Range.Precision * Configuration.Selection;
    // `PrevPerc` is still empty, so this first update is sure to fill in the option's text.
    MenuSliderItem::UpdateSlider(true);
}

void MenuSliderItem::Activate() {
    if (!Enabled)
        return;
    for (const ItemRef& arrow : {LeftButtonInside, RightButtonInside}) {
        Show(arrow);
        arrow->SetColorData({1, 1, 1, 0.5f}, {.Speed = 1, .Kind = Interpolation::Sine, .Loop = true});
    }
    FadeTo(SliderPanel, ItemColor, 5);
}

void MenuSliderItem::Deactivate() {
    if (!Enabled)
        return;
    SliderPanel->SetColor(RestingBar);
    Hide(LeftButtonInside);
    Hide(RightButtonInside);
}

void MenuSliderItem::Enable() {
    if (std::exchange(Enabled, true))
        return;
    Show(NameItem);
    SliderPanel->SetColorImmediate(RestingBar);
}

void MenuSliderItem::Disable() {
    if (!std::exchange(Enabled, false))
        return;
    NameItem->SetColorImmediate(DisabledBar);
    SliderPanel->SetColorImmediate(DisabledBar);
    // Only the drawing becomes a full bar. `Perc` and the stored selection keep their values.
    SetSliderSize(SliderMaxWidth, true);
    Hide(SettingsItems);
}

void MenuSliderItem::SetSelection(int selection) {
    Perc = Range.Precision * selection;
    UpdateSlider();
    // `UpdateSlider` refreshes the text only when `Perc` has changed, but `Disable` may have
    // hidden it.
    UpdateVarItems();
}

// Adding 0.5 before `floor` rounds to the nearest step, so a tiny error in `Perc` does not lose
// one. With five options, 0.5 gives 2.5, then 2, and the result is 3.
int MenuSliderItem::GetSelection() const {
    return static_cast<int>(std::floor(Perc * CountSteps(Configuration) + 0.5)) + 1;
}

void MenuSliderItem::UpdateSlider(bool force) {
    // A single option leaves nothing to snap to, so the bar stands full, and `GetSelection` still
    // yields 1.
    Perc = CountSteps(Configuration) == 0 ? 1 : Range.Snap(Perc);
    SetSliderSize(GetDrawnWidth(), force);
    Configuration.Selection = GetSelection() - 1;
    if (std::exchange(PrevPerc, Perc) != Perc)
        UpdateVarItems();
}

void MenuSliderItem::UpdateVarItems() {
    Show(SettingsItems);
    SettingsItems->SetText(GetValueItem());
}

void MenuSliderItem::BeginDrag(Point pressWithinArea) {
    List.SetSelection(*this);
    SliderBar::BeginDrag(pressWithinArea);
}

} // namespace Korvane::MenuElements
