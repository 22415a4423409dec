/*
 * Fills a tile with a chapter's title, picture and lock text when it is built, and brightens or
 * dims it with the selection.
 */
#include "Logic/Menu/Elements/ChapterTile.h"

#include "Logic/Game/Chapter.h"
#include "Logic/Menu/Looks.h"

namespace Korvane::MenuElements {

Chapter::Chapter(SelectionList& list, std::string_view templateFile, Korvane::Chapter& chapter)
    : MenuElement(list, templateFile), ShownChapter(chapter) {
    // May be null, in which case an empty name is printed and the template's own image stays.
    const TextureRef picture = chapter.GetTexture(0);
    Engine.Print(picture ? picture->Name : "");
    RestDimmed(Item);
    ShowText(NameItem, Engine.Translate(chapter.Title));
    // Availability is read only here, so a tile built while the chapter is locked keeps its lock
    // text.
    if (!chapter.Available())
        Show(Child("LockedText"));
    if (picture)
        Child("Image")->SetImage(picture);
    ReportPointer();
}

void Chapter::Activate() {
    Show(Item);
    NameItem->SetColor(Colors::White);
}

void Chapter::Deactivate() {
    Item->SetColor(Colors::Halfblack);
}

} // namespace Korvane::MenuElements
