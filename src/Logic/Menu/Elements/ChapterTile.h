#pragma once

#include "Logic/Menu/Elements/MenuElement.h"

namespace Korvane {

class Chapter;

namespace MenuElements {

/// A chapter's title over the picture of its first race. It is locked while none of its races is available.
class Chapter : public MenuElement {
public:
    Chapter(SelectionList& list, std::string_view templateFile, Korvane::Chapter& chapter);

    void Activate() override;
    void Deactivate() override;
    void SetText(std::string_view key) override { SetCaption(key, {NameItem}); }

    Korvane::Chapter& ShownChapter;

private:
    const ItemRef NameItem = Child("Name");
};

} // namespace MenuElements
} // namespace Korvane
