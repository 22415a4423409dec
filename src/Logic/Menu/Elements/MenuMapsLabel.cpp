/*
 * Shows a text whose second copy appears and disappears with the selection.
 */
#include "Logic/Menu/Elements/MenuMapsLabel.h"

#include "Logic/Menu/Looks.h"

namespace Korvane::MenuMapsElements {

Label::Label(SelectionList& list, std::string_view templateFile, std::string_view nameKey)
    : MenuElement(list, templateFile) {
    RestDimmed(Item);
    Label::SetText(nameKey);
    StartAs(NameItem, Colors::White, 10);
    StartAs(NameItem2, Colors::Invisible, 1);
    // Only `Leave` differs from the defaults: moving off the item gives up the selection, and the
    // list then calls `Deactivate`.
    HandlePointer(Item, {.Leave = Response::Select});
}

void Label::Activate() {
    Show(Item);
    NameItem->SetColor(Colors::White);
    Show(NameItem2);
}

void Label::Deactivate() {
    Item->SetColor(Colors::Halfblack);
    NameItem->SetColor(Colors::White);
    Hide(NameItem2);
}

void Label::Clicked() {
    Show(NameItem2);
}

} // namespace Korvane::MenuMapsElements
