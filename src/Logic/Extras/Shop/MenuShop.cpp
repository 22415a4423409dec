/*
 * Builds one tile from a template in the panel, fills in its item's texts, picture and badges, and
 * toggles the mark that shows it is selected.
 */
#include "Logic/Extras/Shop/MenuShop.h"

#include "Logic/Menu/Looks.h"

namespace Korvane {

MenuShop::MenuShop(const ItemRef& panel, std::string_view templateFile, Korvane::ShopItem& item) : ShopItem(item) {
    Panel = panel;
    Item = panel->AddItem(templateFile);
    Enabled = true;
    Item->GetChild("Name")->SetText(item.Title);
    Item->GetChild("Price")->SetText(std::to_string(item.ShopPriceCoins));
    // An item without a texture leaves the template's own picture in place.
    if (item.Texture)
        Item->GetChild("Image")->SetImage(item.Texture);
    Show(Item->GetChild("MessageNew"), item.NewInShop);
    Show(Item->GetChild("Lock"), item.Locked);
}

void MenuShop::Select() {
    Show(Item->GetChild("Selected"));
}

void MenuShop::Deselect() {
    Hide(Item->GetChild("Selected"));
}

} // namespace Korvane
