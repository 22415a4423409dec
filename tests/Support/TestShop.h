/*
 * Plays both the catalogue and the wallet of a game's shop. The constructor fills the shelves and
 * models, then gives the shop and the game data pointers to itself, so it must stay alive and in
 * place while they are used. Both ways of paying end in BuyProduct, which a test steers through
 * Coins and Refuses.
 */
#pragma once

#include "Logic/Extras/Shop/Shop.h"
#include "Support/TestGame.h"

namespace Korvane::Testing {

/// A catalogue and a wallet, given to a game's shop. Every item costs 100 coins more than the one before it.
class TestShop final : public ShopCatalogue, public CoinWallet {
public:
    explicit TestShop(TestGame& game) : Mode(game.Data, "Shop") {
        Stock(Bundles, "Bundle", 3);
        Stock(PaintPackages, "Paint pack", 10);
        Stock(SkinPackages, "Skin pack", 2);
        AddModel("KorvaneCar01", "First bike", true);
        AddModel("KorvaneCar02", "Second bike", true);
        AddModel("KorvaneCar03", "Third bike", false);
        AddModel("KorvaneCar08", "Eighth ride", false);
        AddModel("Characters\\Player01", "First rider", true).Paints = {"Red", "Blue", "Green"};
        AddModel("Characters\\Player09", "Ninth rider", false);
        game.Game.Extras.Shop->Vodadevo = this;
        game.Data.Vantry = this;
    }

    GameMode& GetGameMode() override { return Mode; }
    ShopItems GetBundles() override { return Bundles; }
    ShopItems GetPaintPackages() override { return PaintPackages; }
    ShopItems GetSkinPackages() override { return SkinPackages; }
    ShopModel* Find(const Car& car) override { return FindModel(car.Name); }
    ShopModel* Find(const Character& character) override { return FindModel(character.Name); }

    int GetCoinCount() const override { return Coins; }
    // The callback runs before this returns, and not at all when the purchase fails.
    void SpendCoin(int amount, std::function<void()> done) override {
        if (BuyProduct(amount))
            done();
    }
    bool BuyProduct(int price) override {
        // A price equal to the balance is accepted: 1000 coins buy two models at 500, and a third
        // purchase fails with nothing taken.
        if (Refuses || Coins < price)
            return false;
        Coins -= price;
        return true;
    }

    GameMode Mode;
    ShopItems Bundles;
    ShopItems PaintPackages;
    ShopItems SkinPackages;
    int Coins = 1000;
    bool Refuses = false;

private:
    void Stock(ShopItems& shelf, const std::string& kind, int count) {
        for (int number = 1; number <= count; ++number) {
            const std::string title = kind + ' ' + std::to_string(number);
            // Numbers start again at 1 on each shelf, so its third item costs 300 and has
            // PaintIndex 3.
            shelf.push_back(&Items.emplace_back(ShopItem{.Title = title,
                                                         .ShopDescription = "About " + title,
                                                         .ShopPriceCoins = 100 * number,
                                                         .PaintIndex = number}));
        }
    }

    ShopModel& AddModel(const std::string& name, const std::string& title, bool bought) {
        ShopModel& model = Models[name];
        // Assigns only the ShopItem part; the model's own fields, such as Name, are left to be
        // filled separately.
        static_cast<ShopItem&>(model) = {
            .Title = title, .ShopDescription = "About " + title, .ShopPriceCoins = 500, .Bought = bought};
        model.Name = name;
        Stock(model.ShopPaints, title + " paint", 2);
        return model;
    }

    // Looks before indexing, because operator[] would add an empty model for an unknown name.
    ShopModel* FindModel(const std::string& name) { return Models.contains(name) ? &Models[name] : nullptr; }

    // The shelves point into this deque, which leaves its elements in place as it grows at the
    // end; a vector could move them.
    std::deque<ShopItem> Items;
    std::map<std::string, ShopModel> Models;
};

} // namespace Korvane::Testing
