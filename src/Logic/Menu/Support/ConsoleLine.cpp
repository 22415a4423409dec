/*
 * Builds the line's item on its panel and records that panel, by which FormatList decides whether
 * neighbours stack.
 */
#include "Logic/Menu/Support/ConsoleLine.h"

#include "Logic/Menu/Looks.h"

namespace Korvane {

ConsoleLine::ConsoleLine(const ItemRef& panel, std::string_view templateFile, std::string_view text) {
    Panel = panel;
    Item = panel->AddItem(templateFile);
    NameItem = Item->GetChild("Name");
    RestDimmed(Item);
    ShowText(NameItem, text);
}

} // namespace Korvane
