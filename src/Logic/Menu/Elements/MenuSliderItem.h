#pragma once

#include "Logic/Game/ModeOptions.h"
#include "Logic/Menu/Elements/SliderBar.h"

namespace Korvane::MenuElements {

/// The option slider: one step for each option of a game mode's choice, whose selection it writes at every change.
class MenuSliderItem : public SliderBar {
public:
    /// The bar takes `color` while the slider is selected.
    MenuSliderItem(SelectionList& list, std::string_view templateFile, std::string_view nameKey,
                   ModeOption& configuration, Color color);

    void Activate() override;
    void Deactivate() override;
    void Enable() override;
    void Disable() override;
    bool Left() override { return Step(-1, false); }
    bool Right() override { return Step(1, false); }

    /// Shows at the next update.
    void SetValue(double value) { Perc = GetPerc(value); }
    /// Takes a position counted from 0.
    void SetSelection(int selection);
    /// Counted from 1.
    int GetSelection() const;
    std::string_view GetValueItem() const { return Configuration.GetOption(GetSelection() - 1); }
    void UpdateSlider(bool force = false) override;
    void UpdateVarItems();

private:
    void BeginDrag(Point pressWithinArea) override;

    ModeOption& Configuration;
    const Color ItemColor;
    std::optional<double> PrevPerc;
    const ItemRef SettingsItems = Child("Settings");
    const ItemRef LeftButtonInside = Child("LeftButtonInside");
    const ItemRef RightButtonInside = Child("RightButtonInside");
};

} // namespace Korvane::MenuElements
