/*
 * Builds a text button from child items and shows its state by hiding, showing or fading them.
 */
#include "Logic/Menu/Elements/Button.h"

#include "Logic/Menu/Looks.h"

namespace Korvane::MenuElements {

Button::Button(SelectionList& list, std::string_view templateFile, std::string_view nameKey)
    : MenuElement(list, templateFile) {
    // Without a panel the item is not attached here.
    if (Panel)
        Panel->AddItem(Item);
    SetCaption(nameKey, {NameItem, NameItemFlash});
    NameItem->SetColorImmediate(Colors::RestingName);
    for (const ItemRef& item : {Selection_Stars, Selection_Stars_Flash, NameItemFlash})
        Hide(item);
}

void Button::Deactivate() {
    if (!Enabled)
        return;
    FadeAway(Selection_Stars);
    NameItem->SetColorData(Colors::RestingName, {3, Interpolation::Sine});
}

void Button::Enable() {
    // `exchange` returns the former flag, so enabling an enabled button does nothing.
    if (!std::exchange(Enabled, true))
        Hide(DisabledImage);
}

void Button::Disable() {
    if (!Enabled)
        return;
    // Must come before the flag is cleared: `Deactivate` returns early on a disabled button, and
    // the stars would stay lit.
    Deactivate();
    Enabled = false;
    Show(DisabledImage);
}

} // namespace Korvane::MenuElements
