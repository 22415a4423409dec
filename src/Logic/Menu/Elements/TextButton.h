#pragma once

#include "Logic/Menu/Elements/MenuElement.h"

namespace Korvane::MenuElements {

/// What the label and the checkbox share: a name on a plate, which lights up and flashes when it is selected.
class TextButton : public MenuElement {
public:
    void Activate() override;
    void Deactivate() override;
    void Flash(float speed);

    const ItemRef NameItem = Child("Name");
    const ItemRef NameItemFlash = Child("NameFlash");
    const ItemRef Background = Child("Background");
    const ItemRef HoverImage = Child("HoverImage");

protected:
    TextButton(SelectionList& list, std::string_view templateFile, std::string_view nameKey);
};

} // namespace Korvane::MenuElements
