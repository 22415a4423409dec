/*
 * Clicks, key taps, drags and direct commands drive the shop menu here, and the results are read
 * from the texts on screen, the coins and the save file. The CoinShop fixture is test and game in
 * one: its TestShop member stocks the shelves, and the helpers read the views of the running game.
 * Commands go to the active menu, so the shop must be open before one is sent. The empty shop is
 * tested on a plain TestGame without that stock.
 */
#include "Support/TestShop.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

class CoinShop : public testing::Test, public TestGame {
protected:
    using TestGame::Run;

    // The cast is to a reference, so it throws std::bad_cast when the active menu is not a Shop,
    // and a test that has already left the shop fails here.
    void Command(const std::string& id) { dynamic_cast<Shop&>(*Game.MenuSystem.ActiveMenu.Get()).Goto(id); }
    void Open(const std::string& category) {
        Run("open Shop");
        Command(category);
    }
    std::string Described() const { return View("Buy_now_details_text").Text; }
    float StripLeft() const { return View("ShopItems").Area.Left; }
    float StripRight() const { return StripLeft() + View("ShopItems").Area.Width; }
    Point OnStrip(float x) const { return {x, View("ShopItems").GetCentre().Y}; }
    bool IsSaved() { return Host.Files.All.Read("Progress.DAT").has_value(); }
    bool AsksToContinue() const { return Shows(Engine.Translate("menu_ContinueShopping")); }
    /// The skins of the vehicles and of the riders that stand in the showroom.
    std::string Showroom() const {
        // One snapshot serves both loops. The entries are joined without a separator, so a result
        // equal to "car 1" also proves that no second vehicle and no rider is present.
        const Runtime::WorldSnapshot world = Host.World.GetSnapshot();
        std::string shown;
        for (const auto& vehicle : world.Vehicles)
            shown += "car " + std::to_string(vehicle.Skin);
        for (const auto& rider : world.Riders)
            shown += "rider " + std::to_string(rider.Skin);
        return shown;
    }

    TestShop Stock{*this};
};

TEST(EmptyShop, ShowsNothingForSaleInAnyCategoryAndCanBeLeft) {
    TestGame game;
    game.Run("open Shop");
    // The buy button starts offered, and only an item on the strip changes that.
    for (const char* label : {"Packages", "Bundles", "Vehicles", "Paint packs", "Riders", "Buy"}) {
        game.Click(label);
        EXPECT_TRUE(game.Shows("Nothing for sale") && game.Shows("-.--")) << label;
        EXPECT_FALSE(game.Shows("Info")) << label;
        EXPECT_TRUE(game.Shows("Buy")) << label;
    }
    EXPECT_THAT(game.RawKeys(), testing::IsEmpty());
    game.Click("Back");
    EXPECT_EQ(game.Screen(), "MainMenu");
}

TEST_F(CoinShop, ABundleIsBoughtWithoutAQuestionAndLeavesTheStrip) {
    Stock.Bundles[0]->AllBought = [] { return true; };
    Open("bundles");
    EXPECT_EQ(Data.ActiveGameMode, &Stock.Mode);
    EXPECT_FALSE(Shows("Bundle 1"));
    Click("Bundle 3");
    EXPECT_EQ(View("Details_Text_PRICE").Text, "300");
    ASSERT_FALSE(IsSaved());
    Click("Buy");
    EXPECT_TRUE(Stock.Bundles[2]->Bought && IsSaved() && AsksToContinue());

    // While the question is up, a category click, Escape and a second buy must all do nothing:
    // Bundle 3 stays described and the coins stay at 1000 - 300 = 700.
    Click("Paint packs");
    Run("tap QVK_ESCAPE");
    Command("buy");
    EXPECT_EQ(Described(), "About Bundle 3");
    EXPECT_EQ(Stock.Coins, 700);
    Click("Yes");
    EXPECT_FALSE(Shows("Bundle 3"));
    EXPECT_EQ(Described(), "About Bundle 2");

    // Bundle 2 costs 200, so 700 becomes 500. The sale is complete before the question appears,
    // and answering No leaves the shop without undoing it.
    Click("Buy");
    Click("No");
    EXPECT_EQ(Screen(), "MainMenu");
    EXPECT_EQ(Stock.Coins, 500);
}

TEST_F(CoinShop, KeysAloneReachAPackageWhichIsBoughtAfterAQuestion) {
    int handedOver = 0;
    // This replaces the pack's own handler, so Bought stays false at the end although 200 coins
    // are taken and the call is counted once.
    Stock.PaintPackages[1]->Buy = [&] { ++handedOver; };
    Open("paint_packages");
    Run("tap QVK_RIGHT\ntap QVK_DOWN\ntap QVK_DOWN\ntap QVK_DOWN\ntap QVK_RETURN\ntap QVK_RETURN");
    EXPECT_EQ(Described(), "About Bundle 1");
    EXPECT_EQ(Stock.Coins, 1000);

    // The earlier tap to the right had selected pack 2, and the paint strip still has that
    // selection after the visit to the bundles.
    Run("tap QVK_DOWN\ntap QVK_DOWN\ntap QVK_DOWN\ntap QVK_DOWN\ntap QVK_RETURN");
    EXPECT_EQ(Described(), "About Paint pack 2");
    Command("buy");
    Run("tap QVK_LEFT\ntap QVK_RETURN");
    EXPECT_TRUE(AsksToContinue());
    EXPECT_EQ(Stock.Coins, 800);
    EXPECT_EQ(handedOver, 1);
    EXPECT_FALSE(Stock.PaintPackages[1]->Bought);
}

TEST_F(CoinShop, SkinPackagesKeepTheirOwnSelectionAndAreBoughtFromTheGamesWallet) {
    Open("skin_packages");
    Click("Skin pack 2");
    Command("paint_packages");
    EXPECT_EQ(Described(), "About Paint pack 1");
    Command("skin_packages");
    for (const char* id : {"buy", "no", "yes"})
        Command(id);
    EXPECT_EQ(Data.Vantry->GetCoinCount(), 800);
    EXPECT_FALSE(Shows("Skin pack 2"));
    EXPECT_EQ(Described(), "About Skin pack 1");
}

TEST_F(CoinShop, NothingIsBoughtWhenTooDearRefusedOrLocked) {
    Open("bundles");
    // Bundle 1 costs 100. 99 is one coin short, while in the other two cases the money suffices
    // and the refusal or the lock alone must stop the sale.
    const struct {
        int Coins;
        bool Refuses, Locked;
    } cases[] = {{99, false, false}, {100, true, false}, {100, false, true}};
    for (const auto& test : cases) {
        Stock.Coins = test.Coins;
        Stock.Refuses = test.Refuses;
        Stock.Bundles[0]->Locked = test.Locked;
        Command("buy");
        EXPECT_FALSE(Stock.Bundles[0]->Bought || IsSaved() || AsksToContinue() || Shows("Buy"));
        EXPECT_EQ(Stock.Coins, test.Coins);
        Command("menushop");
        EXPECT_EQ(Shows("Buy"), !test.Locked);
    }
}

TEST_F(CoinShop, ALongStripIsDraggedSpringsBackAndIsRememberedUntilAReload) {
    Open("paint_packages");
    EXPECT_FLOAT_EQ(StripLeft(), 50);
    Drag(OnStrip(900), OnStrip(840));
    EXPECT_FLOAT_EQ(StripLeft(), -10);
    EXPECT_EQ(Described(), "About Paint pack 1");
    // This pulls the strip 700 to the left, past its end. Once it has sprung back, its right edge
    // rests at 1316, as far from the edge of the 1366 wide screen as the left edge was at the
    // start, 50.
    Drag(OnStrip(900), OnStrip(200));
    Run("wait 2");
    EXPECT_NEAR(StripRight(), 1316, 0.1);
    Click("Paint pack 9");

    Drag(OnStrip(900), OnStrip(880));
    Command("bundles");
    // The bundles fit on the screen, so their strip stays centred at 1366 / 2 = 683 and ignores
    // the drag.
    Drag(OnStrip(700), OnStrip(640));
    EXPECT_FLOAT_EQ(View("ShopItems").GetCentre().X, 683);
    Click("Bundle 3");
    EXPECT_EQ(Described(), "About Bundle 3");

    Command("paint_packages");
    const float left = StripLeft();
    Run("tap QVK_ESCAPE\nopen Shop");
    EXPECT_FLOAT_EQ(StripLeft(), left);
    EXPECT_EQ(Described(), "About Paint pack 9");
    Engine.Components.Run("Menu");
    Run("open Shop");
    EXPECT_TRUE(Shows("Nothing for sale"));
}

TEST_F(CoinShop, AFlungStripGlidesToRestAndKeysBringTheirTileIntoView) {
    Open("paint_packages");
    PointAt(OnStrip(900));
    Run("hold QVK_MOUSE0");
    Frames(2);
    // The pointer moves 20 in the one frame before the release, which gives the strip its speed.
    // It goes from 50 to about -115, so some 145 of the 165 are glide.
    Run("point 880 " + ToText(OnStrip(0).Y));
    Frames(1);
    Run("release QVK_MOUSE0\nwait 1");
    const float rest = StripLeft();
    EXPECT_NEAR(rest, -115, 10);
    Run("wait 0.5");
    EXPECT_EQ(StripLeft(), rest);

    Run("tap QVK_LEFT");
    EXPECT_EQ(Described(), "About Paint pack 10");
    EXPECT_FLOAT_EQ(StripRight(), 1316);
}

TEST_F(CoinShop, ALayoutWithoutTheDialogStillSellsEachBundleOnce) {
    std::string layout = Host.Files.All.Read("Menu/Shop.qvMenu").value();
    // The inserted "No" renames the first FadeScreen, so the lookup fails. The copy must be
    // written before the shop opens.
    Saves->Write("Menu/Shop.qvMenu", layout.insert(layout.find("FadeScreen"), "No"));
    Open("bundles");
    Click("Buy");
    EXPECT_EQ(CountPrinted("No FadeScreen found"), 1);
    EXPECT_EQ(Described(), "About Bundle 2");
}

TEST_F(CoinShop, TheBuyButtonStandsHigherOverAStockedShelf) {
    Open("packages");
    const Rect bare = View("ProceedButton").Area;
    Command("bundles");
    const Rect stocked = View("ProceedButton").Area;
    EXPECT_EQ(stocked.Left - bare.Left, 18);
    EXPECT_EQ(stocked.Top - bare.Top, -48);
}

TEST_F(CoinShop, BackClosesTheDetailsBeforeItLeaves) {
    Open("bundles");
    Click("Info");
    Run("wait 1");
    EXPECT_TRUE(Shows("How it works") && Shows("Hide info"));
    EXPECT_FALSE(Shows("Vehicles"));
    EXPECT_THAT(RawKeys(), testing::IsEmpty());
    Run("tap QVK_ESCAPE\nwait 1");
    EXPECT_TRUE(Shows("Vehicles") && Shows("Info") && !Shows("How it works"));
    Run("tap QVK_ESCAPE");
    EXPECT_EQ(Screen(), "MainMenu");
}

TEST_F(CoinShop, OffersNoVehicleOrRiderForSale) {
    for (const char* category : {"cars", "characters"}) {
        Open(category);
        EXPECT_TRUE(Shows("Nothing for sale")) << category;
        EXPECT_FALSE(Shows("Third bike") || Shows("Eighth ride") || Shows("Ninth rider")) << category;
    }
}

TEST_F(CoinShop, ThePreviewShowsOneThingAtATimeAndEachVehicleKeepsItsPaint) {
    Open("paints");
    EXPECT_EQ(CountPrinted("Loading car KorvaneCar01"), 1);
    EXPECT_EQ(Showroom(), "car 1");
    Command("skins");
    EXPECT_EQ(Showroom(), "rider 1");
    for (const char* empty : {"bundles", "cars"}) {
        Command(empty);
        EXPECT_EQ(Showroom(), "") << empty;
    }

    Command("paints");
    Run("tap QVK_RIGHT\ntap QVK_RIGHT");
    EXPECT_EQ(Described(), "About Second bike paint 1");
    // First bike was on paint 2 when the strip moved on to Second bike, so stepping to the other
    // vehicle returns to that paint and not to paint 1.
    Command("right_extra");
    EXPECT_EQ(Described(), "About First bike paint 2");
    EXPECT_EQ(Showroom(), "car 2");
    Command("back");
    EXPECT_EQ(Showroom(), "");
}

} // namespace
} // namespace Korvane::Testing
