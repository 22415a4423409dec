/*
 * Checks how a coin balance pays for a purchase and whom it informs. The balance spends its own
 * coins first and takes the rest from the wallet that GameData points to, when there is one. A
 * purchase that the wallet helps to pay runs its callback when the wallet reports the payment
 * done, not when BuyProduct returns.
 */
#include "Logic/Game/CoinManager.h"

#include "Support/TestGame.h"

#include <gtest/gtest.h>

namespace Korvane {
namespace {

struct SlowWallet : CoinWallet {
    int GetCoinCount() const override { return Coins; }
    void SpendCoin(int amount, std::function<void()> done) override {
        Coins -= amount;
        // Kept instead of called, so that the test can look at the state while the payment is
        // still pending.
        Finish = std::move(done);
    }
    bool BuyProduct(int) override { return false; }

    int Coins = 10;
    std::function<void()> Finish;
};

TEST(CoinManager, SpendsItsOwnCoinsBeforeTheWallets) {
    Testing::TestGame game;
    CoinManager balance(game.Data);
    int bought = 0;
    const auto buy = [&] { ++bought; };
    balance.SetCoinCount(10);
    EXPECT_FALSE(balance.BuyProduct(11, buy));
    EXPECT_TRUE(balance.BuyProduct(10, buy));
    EXPECT_EQ(std::pair(balance.GetCoinCount(), bought), std::pair(0, 1));

    SlowWallet wallet;
    game.Data.Vantry = &wallet;
    balance.AddCoinCount(4);
    // 4 own coins and 10 in the wallet make 14, one short of 15. For 9, the wallet adds 5 to the
    // 4.
    EXPECT_FALSE(balance.BuyProduct(15, buy));
    ASSERT_TRUE(balance.BuyProduct(9, buy));
    EXPECT_EQ(std::tuple(balance.CoinCount, wallet.Coins, bought), std::tuple(0, 5, 1));
    wallet.Finish();
    EXPECT_EQ(bought, 2);
}

TEST(CoinManager, FindsItsProductsAndTellsTheActiveScreenOfANewBalance) {
    struct Shop : MenuScreen {
        using MenuScreen::MenuScreen;
        void UpdateCoincount() override { ++Updates; }
        int Updates = 0;
    };
    Testing::TestGame game;
    const auto shop = std::make_shared<Shop>(game.Game.MenuSystem, "MainMenu");
    game.Game.MenuSystem.ActiveMenu = shop;
    CoinManager balance(game.Data);
    balance.AddCoinCount(4);
    balance.BuyProduct(1, [] {});
    // Adding 4 coins and spending 1 give one update between them, not two.
    EXPECT_EQ(shop->Updates, 1);

    balance.AddCoinProduct({.ShopID = "pouch"});
    EXPECT_EQ(balance.GetCoinProduct("pouch")->CoinManager, &balance);
    EXPECT_EQ(balance.GetCoinProduct("chest"), nullptr);
}

} // namespace
} // namespace Korvane
