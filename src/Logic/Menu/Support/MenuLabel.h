#pragma once

#include "Logic/Menu/ListEntry.h"

namespace Korvane {

class Core;

/// A translated text for an `ItemList`. It attaches itself to the panel, and is highlighted only once it is enabled.
class MenuLabel : public ListEntry {
public:
    MenuLabel(Core& engine, const ItemRef& panel, std::string_view templateFile, std::string_view nameKey);

    void SetText(std::string_view key) override;
    void Activate() override { Activate(false); }
    /// The first highlight of a list comes without a flash.
    void Activate(bool first);
    void Deactivate() override;
    void DelItem(int) override { TakeOffPanel(); }

    ItemRef NameItem;
    ItemRef NameItem2; ///< The copy that flashes.

private:
    Core& Engine;
};

} // namespace Korvane
