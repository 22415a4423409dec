#pragma once

#include "Logic/Menu/ListEntry.h"

namespace Korvane {

/// A line of text for an `ItemList`. It attaches itself to the panel, and shows its text as it stands.
class ConsoleLine : public ListEntry {
public:
    ConsoleLine(const ItemRef& panel, std::string_view templateFile, std::string_view text);

    void SetText(std::string_view text) override { NameItem->SetText(text); }
    void DelItem(int) override { TakeOffPanel(); }

    ItemRef NameItem;
};

} // namespace Korvane
