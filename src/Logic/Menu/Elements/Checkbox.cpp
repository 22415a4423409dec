/*
 * Keeps a flag and mirrors it in two items, of which one is visible at a time. After construction
 * the flag changes through `SetChecked`, which refreshes both items.
 */
#include "Logic/Menu/Elements/Checkbox.h"

#include "Logic/Menu/Colors.h"

namespace Korvane::MenuElements {

Checkbox::Checkbox(SelectionList& list, std::string_view templateFile, std::string_view nameKey, bool checked,
                   TextureRef image, TextureRef hoverImage)
    : TextButton(list, templateFile, nameKey), Checked(checked) {
    // A null image leaves the template's picture in place.
    if (image)
        Background->SetImage(std::move(image));
    if (hoverImage)
        HoverImage->SetImage(std::move(hoverImage));
    UpdateCheckbox();
    // `Activate` already makes the click, so a pointer release gets no response of its own.
    HandlePointer(Item, {.Release = Response::None, .Wheel = false});
}

void Checkbox::Activate() {
    TextButton::Activate();
    Click();
}

void Checkbox::Toggle() {
    Engine.Print("Toggle checkbox " + Item->GetIntName());
    SetChecked(!Checked);
}

void Checkbox::SetChecked(bool checked) {
    Checked = checked;
    UpdateCheckbox();
}

void Checkbox::UpdateCheckbox() {
    CheckItem->SetColor(Checked ? Colors::White : Colors::Invisible);
    UnCheckItem->SetColor(Checked ? Colors::Invisible : Colors::White);
}

} // namespace Korvane::MenuElements
