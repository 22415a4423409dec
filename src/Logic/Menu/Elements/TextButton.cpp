/*
 * Switches a captioned plate between rest and selection: the hover image starts invisible,
 * selecting shows it and flashes the name, and deselecting hides only the hover image.
 */
#include "Logic/Menu/Elements/TextButton.h"

#include "Logic/Menu/Looks.h"

namespace Korvane::MenuElements {

TextButton::TextButton(SelectionList& list, std::string_view templateFile, std::string_view nameKey)
    : MenuElement(list, templateFile) {
    RestDimmed(Item);
    SetCaption(nameKey, {NameItem, NameItemFlash, HoverImage});
    StartAs(HoverImage, Colors::Invisible, 1);
}

void TextButton::Activate() {
    Show(HoverImage);
    Flash(2);
}

void TextButton::Deactivate() {
    Hide(HoverImage);
}

void TextButton::Flash(float speed) {
    FlashUp(NameItemFlash, speed);
}

} // namespace Korvane::MenuElements
