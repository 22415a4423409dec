#pragma once

#include "Host/Texture.h"
#include "Logic/Game/GameContext.h"

#include <algorithm>
#include <vector>

namespace Korvane {

class GameMode;
struct Character;

/// Something that coins buy. Its texts are shown as they stand.
struct ShopItem {
    std::string Title;
    TextureRef Texture;
    std::string ShopDescription;
    int ShopPriceCoins = 0;
    bool NewInShop = false;
    bool Locked = false;
    bool Bought = false;
    bool ShopHideBoughtImage = false;
    /// Paints and skins: the skin index that the preview shows.
    int PaintIndex = 0;
    /// Where it is set, a purchase runs it instead of setting `Bought`.
    std::function<void()> Buy;
    /// Bundles: whether the player already owns all that is in it.
    std::function<bool()> AllBought;
};

using ShopItems = std::vector<ShopItem*>;

/// A vehicle or a rider, as the shop sells and paints it.
struct ShopModel : ShopItem {
    bool AllPaintsBought() const { return std::ranges::all_of(ShopPaints, &ShopItem::Bought); }

    /// The vehicle's id, or the path of the rider's model.
    std::string Name;
    /// The shop fills in a vehicle's; a rider brings its own.
    std::vector<std::string> Paints;
    ShopItems ShopPaints;
    /// The paint that was selected when the player stepped on to another model.
    ShopItem* ShopPaint = nullptr;
};

/// What is for sale. Its items keep their addresses for as long as the shop is given it.
class ShopCatalogue : public Interface {
public:
    /// The mode that is active while the player shops.
    virtual GameMode& GetGameMode() = 0;

    virtual ShopItems GetBundles() = 0;
    virtual ShopItems GetPaintPackages() = 0;
    virtual ShopItems GetSkinPackages() = 0;

    /// Null for a vehicle or a rider that the shop does not deal in.
    virtual ShopModel* Find(const Car&) { return nullptr; }
    virtual ShopModel* Find(const Character&) { return nullptr; }
};

} // namespace Korvane
