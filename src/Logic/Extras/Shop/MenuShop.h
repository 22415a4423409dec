#pragma once

#include "Logic/Extras/Shop/ShopCatalogue.h"
#include "Logic/Menu/ListEntry.h"

namespace Korvane {

/// A tile of the shop's strip, with its item's picture, title and price. It attaches itself to the panel.
class MenuShop final : public ListEntry {
public:
    MenuShop(const ItemRef& panel, std::string_view templateFile, Korvane::ShopItem& item);

    void Select() override;
    void Deselect() override;
    bool OffersSelect() const override { return true; }

    Korvane::ShopItem& ShopItem;
};

} // namespace Korvane
