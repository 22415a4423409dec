#pragma once

#include "Logic/Menu/Elements/TextButton.h"

namespace Korvane::MenuElements {

/// A button with a tick. Becoming the selection counts as a click, so a row of them can work as one-of-many.
class Checkbox : public TextButton {
public:
    Checkbox(SelectionList& list, std::string_view templateFile, std::string_view nameKey, bool checked = false,
             TextureRef image = nullptr, TextureRef hoverImage = nullptr);

    void Activate() override;

    bool GetValue() const { return Checked; }
    void Toggle();
    void Check() { SetChecked(true); }
    void Uncheck() { SetChecked(false); }
    void Proceed() { Toggle(); }

private:
    void SetChecked(bool checked);
    void UpdateCheckbox();

    const ItemRef CheckItem = Child("Check");
    const ItemRef UnCheckItem = Child("UnCheck");
    bool Checked;
};

} // namespace Korvane::MenuElements
