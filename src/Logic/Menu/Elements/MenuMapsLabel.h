#pragma once

#include "Logic/Menu/Elements/MenuElement.h"

namespace Korvane::MenuMapsElements {

/// A text with a second copy that shows while it is selected, which it is only while the pointer is on it.
class Label : public MenuElement {
public:
    Label(SelectionList& list, std::string_view templateFile, std::string_view nameKey);

    void Activate() override;
    void Deactivate() override;
    void Clicked();
    void SetText(std::string_view key) override { SetCaption(key, {NameItem, NameItem2}); }

private:
    const ItemRef NameItem = Child("Name");
    const ItemRef NameItem2 = Child("HoverImage");
};

} // namespace Korvane::MenuMapsElements
