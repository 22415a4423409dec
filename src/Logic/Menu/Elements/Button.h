#pragma once

#include "Logic/Menu/Elements/MenuElement.h"

namespace Korvane::MenuElements {

/// The older text button. It attaches itself to its list's `Panel`, and does not answer the pointer.
class Button : public MenuElement {
public:
    Button(SelectionList& list, std::string_view templateFile, std::string_view nameKey);

    void Deactivate() override;
    void Enable() override;
    void Disable() override;
    void DelItem(int) override { TakeOffPanel(); }

    const ItemRef NameItem = Child("Name");
    const ItemRef NameItemFlash = Child("NameFlash");
    const ItemRef Selection_Stars = Child("Selection_Stars");
    const ItemRef Selection_Stars_Flash = Child("Selection_Stars_Flash");
    const ItemRef SelectedPanel = Child("Selected");
    const ItemRef HighlightPanel = Child("Highlight");
    const ItemRef DisabledImage = Child("DisabledImage");
};

/// A picture that does nothing, and is always enabled.
class ImageButton : public MenuElement {
public:
    ImageButton(SelectionList& list, std::string_view templateFile, TextureRef image)
        : MenuElement(list, templateFile) {
        Item->SetImage(std::move(image));
    }

    void Enable() override {}
    void Disable() override {}
};

} // namespace Korvane::MenuElements
