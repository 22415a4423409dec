/*
 * Works out what the shop can offer and remembers what was selected. CollectModels finds the
 * models with paints left to buy, and ListItems uses them, or the catalogue, to list the active
 * category without what is owned. FindSelection and StepPaintedModel then restore the player's
 * place.
 */
#include "Logic/Extras/Shop/ShopState.h"

#include "Logic/Game/GameData.h"
#include "Logic/Utils/Lists.h"
#include "Logic/Utils/Numbers.h"

namespace Korvane {
namespace {

bool IsOwned(const ShopItem* item) {
    // Calling an empty std::function throws, so AllBought is tested first.
    return item->Bought || (item->AllBought && item->AllBought());
}

void Sort(ShopModel& model, ShopModels& models) {
    // AllPaintsBought is also true for an empty ShopPaints, so a model without paints for sale is
    // left out.
    if (model.Bought && !model.Paints.empty() && !model.AllPaintsBought())
        models.Paintable.push_back(&model);
}

ShopItems ListPaints(ShopModels& models) {
    if (!models.Painted && !models.Paintable.empty())
        models.Painted = models.Paintable.front();
    return models.Painted ? models.Painted->ShopPaints : ShopItems();
}

ShopItems ListAll(Goods goods, ShopCatalogue& catalogue, ShopModels& models) {
    switch (goods) {
    case Goods::Bundles: return catalogue.GetBundles();
    case Goods::PaintPackages: return catalogue.GetPaintPackages();
    case Goods::SkinPackages: return catalogue.GetSkinPackages();
    case Goods::Paints:
    case Goods::Skins: return ListPaints(models);
    // Vehicles and riders themselves are never for sale, only their paints.
    case Goods::Cars:
    case Goods::Characters:
    case Goods::Packages: break;
    }
    return {};
}

} // namespace

void ShopState::Reset() {
    ActiveCategory = FindShopCategory("packages");
    Shelves.fill({});
    Cars = Characters = {};
}

void ShopState::CollectModels(const GameData& data) {
    // This empties the Paintable list, so collecting again adds no duplicates, but keeps the model
    // that the player was painting.
    Cars = {.Painted = Cars.Painted};
    Characters = {.Painted = Characters.Painted};
    if (!Vodadevo)
        return;
    for (const CarClass* carClass : data.CarClasses) {
        for (const Car* car : carClass->Cars) {
            ShopModel* model = Vodadevo->Find(*car);
            if (!model)
                continue;
            // Sort rejects a model without paints, so an owned vehicle's skins must be filled in
            // before it.
            if (model->Bought)
                model->Paints = Preview.GetCarSkins(model->Name);
            Sort(*model, Cars);
        }
    }
    for (const Character* character : data.Characters) {
        if (ShopModel* model = Vodadevo->Find(*character))
            Sort(*model, Characters);
    }
}

ShopItems ShopState::ListItems() {
    if (!Vodadevo)
        return {};
    ShopItems items = ListAll(ActiveCategory->Holds, *Vodadevo, GetModels());
    // The list is a copy, so erasing from it leaves the catalogue as it is.
    std::erase_if(items, IsOwned);
    return items;
}

int ShopState::FindSelection(const ShopItems& items) {
    // A bought package leaves the list, so its index selects the one that moves up. After buying
    // the last of five, min(4, 3) gives 3; an empty list gives -1.
    if (ActiveCategory->HoldsPackages())
        return std::min<int>(GetShelf().SelectedIndex, std::ssize(items) - 1);
    return FindIndex(items, GetShelf().SelectedItem).value_or(0);
}

bool ShopState::StepPaintedModel(int direction) {
    ShopModels& models = GetModels();
    if (!ActiveCategory->HoldsPaints() || models.Paintable.empty())
        return false;
    const int index = IndexInTable(models.Paintable, models.Painted) + direction;
    // The old model must store its paint before Painted changes. The shelf then takes the new
    // model's, which is null if none was stored.
    if (models.Painted)
        models.Painted->ShopPaint = GetShelf().SelectedItem;
    // Stepping left from the first of three models gives -1, which wraps to 2.
    models.Painted = models.Paintable[Mod<int>(index, std::ssize(models.Paintable))];
    GetShelf().SelectedItem = models.Painted->ShopPaint;
    return true;
}

void ShopState::Shop_BuyItem(GameData& data) const {
    if (TempShopItem && TempShopItem->Buy)
        TempShopItem->Buy();
    else if (TempShopItem)
        TempShopItem->Bought = true;
    // Saving comes last so that it includes the purchase.
    data.WriteGameSettings();
}

} // namespace Korvane
