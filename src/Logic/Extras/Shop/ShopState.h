#pragma once

#include "Logic/Extras/Shop/ShopCatalogue.h"
#include "Logic/Extras/Shop/ShopCategories.h"
#include "Logic/Extras/Shop/ShopPreview.h"

#include <optional>

namespace Korvane {

class GameData;

/// How the player left a category.
struct ShopShelf {
    int SelectedIndex = 0;            ///< What packages are found again by.
    ShopItem* SelectedItem = nullptr; ///< What everything else is found again by.
    std::optional<float> SwipeX;
};

/// The vehicles or the riders whose paints the shop sells.
struct ShopModels {
    /// Owned, and with paints left to buy.
    std::vector<ShopModel*> Paintable;
    /// The one whose paints are listed.
    ShopModel* Painted = nullptr;
};

/// What the shop keeps from one visit to the next. Nothing of it is saved.
struct ShopState {
    explicit ShopState(Core& engine) : Preview(engine) {}

    /// Forgets the category, the selections and the scroll positions.
    void Reset();
    /// Finds the vehicles and riders that can be painted.
    void CollectModels(const GameData& data);
    /// What the active category has left to sell.
    ShopItems ListItems();
    /// Where the remembered selection stands among those items, of which there is at least one.
    int FindSelection(const ShopItems& items);
    /// Goes on to the paints of the next or the previous model. False when there is none.
    bool StepPaintedModel(int direction);
    /// Hands over `TempShopItem`, which has been paid for, and saves the progress.
    void Shop_BuyItem(GameData& data) const;

    ShopShelf& GetShelf() { return Shelves[static_cast<std::size_t>(ActiveCategory->Holds)]; }
    ShopModels& GetModels() { return ActiveCategory->Preview == Previewed::Car ? Cars : Characters; }

    /// The platform's. Without it the shop is empty.
    ShopCatalogue* Vodadevo = nullptr;

    const ShopCategory* ActiveCategory = FindShopCategory("packages");
    std::array<ShopShelf, ShopCategories.size()> Shelves;
    ShopModels Cars;
    ShopModels Characters;
    ShopPreview Preview;
    /// The item that is being bought, or was last.
    ShopItem* TempShopItem = nullptr;
};

} // namespace Korvane
