#pragma once

#include "Logic/Menu/Elements/SliderBar.h"

namespace Korvane::MenuElements {

/// The value bar. Bound to a setting, it starts from that and writes it at every change; unbound, it starts full.
class MenuSlider : public SliderBar {
public:
    MenuSlider(SelectionList& list, std::string_view templateFile, std::string_view nameKey, std::string_view setting,
               const SliderRange& range);

    void Activate() override;
    void Deactivate() override;
    void Flash(float speed);
    bool Left() override { return Step(-1, true); }
    bool Right() override { return Step(1, true); }

    void SetValue(double value);
    void UpdateSlider(bool force = false) override;
    /// Leaves the value to `SetValue` and the keys: the bar still lights up under the pointer.
    void RefuseDragAndWheel();

    const std::string Var; ///< Empty when unbound.

private:
    void BeginDrag(Point pressWithinArea) override;
    void TraceDrag(std::string_view line) const override { Engine.Print(line); }
    void DrawBar(bool force);

    const ItemRef NameItemFlash = Child("NameFlash");
    const ItemRef HoverImage = Child("HoverImage");
};

} // namespace Korvane::MenuElements
