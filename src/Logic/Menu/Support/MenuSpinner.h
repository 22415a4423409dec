#pragma once

#include "Logic/Menu/Support/SettingWidget.h"

#include <vector>

namespace Korvane {

struct SpinnerChoice {
    std::string NameKey;
    std::string Value;
};

/// Steps a setting through a list of values, wrapping. A setting that holds none of them takes the last.
class MenuSpinner : public SettingWidget {
public:
    MenuSpinner(SelectionList& list, std::string_view templateFile, std::string_view nameKey, std::string_view setting,
                std::vector<SpinnerChoice> choices);

    bool Left() override;
    bool Right() override;
    void Select() override;
    void Deselect() override;

    /// Steps right, wherever the click is.
    bool MouseClick(Point point) override;
    bool MouseRelease(Point point) override;
    void MouseScroll(float wheel) override;

    std::string GetValue() const { return Settings.GetVar(Var); }
    /// -1 when the setting holds none of the values.
    int GetValueIndex() const;
    void UpdateSpinner();
    bool InsideClickLeftArea(Point point) const { return IsInside(point, LeftArea); }
    bool InsideClickRightArea(Point point) const { return IsInside(point, RightArea); }

private:
    void Choose(int index);
    bool Spin(int direction, const ItemRef& arrow, Point anchor, float fromX, float toX);
    void StepOnPress(const ItemRef& area, bool (ListEntry::*step)());

    const std::vector<SpinnerChoice> Choices;
    const ItemRef NameItem = Child("Name");
    const ItemRef ValueItem = Child("Value");
    const ItemRef ValueItemFlash = Child("ValueFlash");
    const ItemRef Selection_Stars = Child("Selection_Stars");
    const ItemRef Selection_Stars_Flash = Child("Selection_Stars_Flash");
    const ItemRef CheckAreaLeftPanel = Child("CheckArea_Left");
    const ItemRef CheckAreaRightPanel = Child("CheckArea_Right");
    const Rect LeftArea = GetArea(CheckAreaLeftPanel, CheckAreaLeftPanel);
    const Rect RightArea = GetArea(CheckAreaRightPanel, CheckAreaRightPanel);
};

} // namespace Korvane
