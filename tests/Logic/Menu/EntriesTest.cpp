/*
 * Puts single menu entries on a test stage, works them by pointer, key or direct call, and reads
 * back what the layout then shows. Add builds an entry from a template and puts it in the stage's
 * list, so a click reaches the entry by the route of pointer, layout and list, while calls such as
 * Activate skip that route. ViewOf reads one named child of an entry and View reads an item
 * itself. Many looks fade or glide, so a test lets frames pass before it reads a settled value.
 * The game data is shared with the entries, and several tests change it before building a tile
 * from it.
 */
#include "Logic/Menu/Elements/Button.h"
#include "Logic/Menu/Elements/ChapterTile.h"
#include "Logic/Menu/Elements/Checkbox.h"
#include "Logic/Menu/Elements/GarageTiles.h"
#include "Logic/Menu/Elements/HUDMap.h"
#include "Logic/Menu/Elements/MenuMapsLabel.h"
#include "Logic/Menu/Elements/RaceTiles.h"
#include "Logic/Menu/Elements/RiderRows.h"
#include "Logic/Menu/Support/MenuImage.h"
#include "Support/Stage.h"

namespace Korvane {
namespace {

using EntriesTest = Testing::StageTest;
using MenuElements::Label;

TEST_F(EntriesTest, AButtonLightsUpUnderThePointerAndIgnoresItWhileDisabled) {
    auto& yes = Add<Label>(Templates::Button, "button_yes");
    auto& no = Add<Label>(Templates::Button, "button_no");
    std::string events;
    no.OnActivate = [&] { events += "enter "; };
    no.OnClicked = [&] { events += "press "; };
    no.OnReleased = [&] { events += "release"; };
    // Gives the selection to the other button, so that No starts out unselected and its enter
    // event is still to come.
    List().SetSelection(yes);

    // A disabled button stays on the panel and can still be aimed at by its text. The click has to
    // leave the event string empty, and the name fades to an alpha below 0.3.
    no.Disable();
    Click("No");
    EXPECT_EQ(events, "");
    EXPECT_LT(ViewOf(no, "Name").Tint.A, 0.3f);

    no.Enable();
    // Takes the pointer off No, where the earlier click left it. The next click then brings it in
    // afresh, which is why "enter" comes ahead of "press" and "release".
    PointAt("Yes");
    Click("No");
    EXPECT_EQ(events, "enter press release");
    EXPECT_TRUE(ViewOf(no, "HoverImage").Visible);
    EXPECT_FALSE(ViewOf(yes, "HoverImage").Visible);
}

TEST_F(EntriesTest, EveryButtonTemplateOfEitherSizeCanBeClicked) {
    using namespace Templates;
    // Five templates with a normal and a small file each give ten buttons, built and clicked one
    // at a time.
    for (const EntryTemplate& look : {Button, Back, Proceed, Middle, PlainButton}) {
        for (const std::string_view file : {look.Normal, look.Small}) {
            bool released = false;
            auto& button = Add<Label>({file}, "button_yes");
            button.OnReleased = [&] { released = true; };
            ClickAt(Along(button.Item, 0.5f));
            EXPECT_TRUE(released) << file;
            // The panel holds the item and the list holds the entry, so both have to let go before
            // the next button is built. The panel comes first because this line still reads the
            // item through the entry. The hook refers to a local of this round, which is a further
            // reason not to leave the button behind.
            Panel()->DelItem(button.Item);
            List().DelItem(button);
        }
    }
}

TEST_F(EntriesTest, SelectingACheckboxCountsAsAClick) {
    auto& box = Add<MenuElements::Checkbox>(Templates::Tier, "button_yes");
    box.OnClicked = [&] { box.Toggle(); };
    // Moving down with nothing selected picks the checkbox, and that alone runs OnClicked, which
    // toggles it from false to true.
    Run("tap QVK_DOWN\nwait 0.5");
    EXPECT_TRUE(box.GetValue() && ViewOf(box, "Check").Visible);
    // The box is selected by now, so the click has to count once: true becomes false. If selection
    // and click were both counted, it would end up true again.
    Click("Yes");
    EXPECT_FALSE(box.GetValue());
}

TEST_F(EntriesTest, ARaceTileGrowsWhenSelectedButNeverSelectsItself) {
    Mission& race = Game.Data.SingleRace.GetActiveRace();
    // Set before the tile is built from the race, and seen later as the text "Locked".
    race.Available = false;
    auto& tile = Add<MenuElements::Race>(Templates::RaceTile, race);
    // A click on a tile without a click hook of its own leaves the list with no selection, and the
    // title stays hidden. Selecting is left to the keys or to an owner.
    ClickAt(Along(tile.Item, 0.5f));
    EXPECT_EQ(List().GetSelection(), nullptr);
    EXPECT_FALSE(Shows(race.Title));
    EXPECT_EQ(ViewOf(tile, "Image").Image, race.Texture->Name);
    EXPECT_EQ(View(tile.Item).Area.Width, 272);

    Run("tap QVK_DOWN\nwait 1");
    EXPECT_TRUE(Shows(race.Title) && Shows("Locked"));
    // This width is that of the picture panel inside the tile, whereas the 272 above is that of
    // the whole item.
    EXPECT_EQ(ViewOf(tile, "ImagePanel").Area.Width, 290);
}

TEST_F(EntriesTest, ATournamentTileShowsTheHumansPlace) {
    // Places count from 0 and -1 stands for no result. So 0 reads "1st" and counts as won, 2 reads
    // "3rd" and only counts as finished, and -1 shows neither mark.
    for (const auto& [place, text] : {std::pair{-1, ""}, {0, "1st"}, {2, "3rd"}}) {
        // Works on a copy, so the career data of the game keeps its own place. The list is
        // declared after the copy and is therefore destroyed before it.
        CareerRace entry = Game.Data.CareerRaces[0];
        entry.HumanPos = place;
        Panel()->Clear();
        NewItemList list(OnStage());
        auto& tile = list.Add<MenuElements::TournamentRace>(Panel(), Templates::RaceTile.Normal, entry);
        EXPECT_EQ(ViewOf(tile, "RankText").Text, text);
        EXPECT_EQ(ViewOf(tile, "FinishedText").Visible, place >= 0);
        EXPECT_EQ(ViewOf(tile, "HumanPlayerWon").Visible, place == 0);
    }
}

TEST_F(EntriesTest, OnlyAVehicleNeverDrivenDropsItsBadgeIn) {
    Car& car = *Game.Data.FindCar("KorvaneCar01");
    // The tile type appears in no parameter, so it cannot be deduced and the calls below have to
    // spell out operator(). The record type is deduced, which lets cars and characters share the
    // helper.
    const auto add = [&]<class Tile>(auto* record) -> auto& {
        return OnStage().Add<Tile>("Items", Templates::CarTile, record);
    };
    auto& fresh = add.operator()<MenuElements::Car>(&car);
    // Raised after the first tile is built and before the second, so two tiles over one record
    // differ only in the count they met when built.
    car.DriveCount = 1;
    add.operator()<MenuElements::Car>(&car).Activate();
    add.operator()<MenuElements::Character>(Game.Data.Characters[0]).Activate();
    Run("wait 1");
    EXPECT_FALSE(Shows("New"));
    // The record says 1 by now, yet the badge still drops in. The first tile therefore goes by the
    // count at the time it was built, not at the time it is activated.
    fresh.Activate();
    Run("wait 1");
    EXPECT_TRUE(Shows("New"));
}

TEST_F(EntriesTest, RowsShowHelmetsOnlyWhileTheyAreLoaded) {
    using MenuElements::ResultPlayer;
    using MenuElements::RiderResult;
    auto& third = Add<ResultPlayer>(Templates::ResultRow, RiderResult{3, "Ann", "1:05.500", true});
    auto& fourth = Add<ResultPlayer>(Templates::ResultRow, RiderResult{4, "Bob", ""});
    // The two rows above were built while the pictures were loaded and the next one is built
    // without them. The third row keeps its helmet image, while the first-placed row comes up with
    // an empty image name although its place would earn one.
    Game.MenuSystem.UnloadTextures();
    auto& first = Add<ResultPlayer>(Templates::ResultRow, RiderResult{1, "Cy", ""});
    Add<MenuElements::TournamentPoint>(Templates::StandingsRow, 2, "Di", 14);

    // The other texts on the panel do not matter here. The "2" and "14 pts" come from the
    // standings row, which writes the bare place where a result row writes "3rd".
    EXPECT_THAT(Host.Layouts.VisibleTexts(), testing::IsSupersetOf({"3rd", "Ann", "1:05.500", "2", "14 pts"}));
    EXPECT_EQ(ViewOf(third, "TrophyImage").Image, "Menu\\Images\\Helmet_Bronse.QVT");
    EXPECT_TRUE(ViewOf(third, "StarImage").Visible);
    // The fourth row has neither mark: its result leaves out the flag that gives Ann her star, and
    // place 4 is beyond the three helmets.
    EXPECT_FALSE(ViewOf(fourth, "StarImage").Visible || ViewOf(fourth, "TrophyImage").Visible);
    EXPECT_EQ(ViewOf(first, "TrophyImage").Image, "");
    EXPECT_EQ(Game.Data.SingleRace.GetActiveRace().Texture, nullptr);
    // The list holds four rows by now and still finds nowhere to move, so rows take no part in the
    // selection.
    EXPECT_FALSE(List().Next());
}

TEST_F(EntriesTest, TheMenusShowTheirOwnPicturesForHelmetsAndTiers) {
    using MenuElements::ResultPlayer;
    using MenuElements::RiderResult;
    const std::string_view helmets[] = {"Helmet_Gold", "Helmet_Silver", "Helmet_Bronse"};
    for (int place = 1; place <= 3; ++place) {
        auto& row = Add<ResultPlayer>(Templates::ResultRow, RiderResult{place, "Ann", ""});
        EXPECT_EQ(ViewOf(row, "TrophyImage").Image, "Menu\\Images\\" + std::string(helmets[place - 1]) + ".QVT");
    }

    Run("open TournamentSelect");
    std::vector<const ListEntry*> boxes;
    // The screen's list holds other entries besides the tiers, so the checkboxes are picked out by
    // type. They keep the list's order, which the comparison by index below depends on.
    for (const auto& entry : static_cast<FrameScreen&>(*Game.MenuSystem.ActiveMenu.Get()).Items.Items)
        if (dynamic_cast<const MenuElements::Checkbox*>(entry.get()))
            boxes.push_back(entry.get());
    const std::string_view tiers[] = {"Rookie", "Dirt", "Master", "Legend"};
    // Has to stop the test on a mismatch, because the loop below indexes boxes by tier and would
    // run past the end if there were fewer than four.
    ASSERT_EQ(boxes.size(), std::size(tiers));
    for (int tier = 0; tier < 4; ++tier) {
        const std::string button = "Menu\\Images\\" + std::string(tiers[tier]) + "_Button";
        EXPECT_EQ(ViewOf(*boxes[tier], "Background").Image, button + ".QVT");
        EXPECT_EQ(ViewOf(*boxes[tier], "HoverImage").Image, button + "_Overlay.QVT");
    }
}

TEST_F(EntriesTest, TheEntriesThatNoScreenUsesLightUpAndDimBack) {
    auto& label = Add<MenuMapsElements::Label>({"Support\\MapsLabel.qvMenu"}, "button_yes");
    auto& chapter = Add<MenuElements::Chapter>({"Support\\Chapter.qvMenu"}, *Game.Data.KnockOut.GetChapter(0));
    auto& button = Add<MenuElements::Button>({"Support\\Button.qvMenu"}, "button_no");
    EXPECT_FALSE(ViewOf(label, "HoverImage").Visible || ViewOf(button, "Selection_Stars").Visible);
    const Color restingName{0, 0, 0, 0.6f};
    EXPECT_EQ(ViewOf(button, "Name").Tint, restingName);

    label.Activate();
    chapter.Activate();
    // The button is not activated here, so its stars are shown by hand. Otherwise Deactivate would
    // have nothing to hide and the later check would pass without it.
    button.Item->GetChild("Selection_Stars")->SetColorImmediate(Colors::White);
    EXPECT_TRUE(ViewOf(label, "HoverImage").Visible);
    EXPECT_EQ(View(chapter.Item).Tint, Colors::White);

    label.Deactivate();
    chapter.Deactivate();
    button.Deactivate();
    // Sixty frames let the fades run out. The tints below are compared exactly, so an unfinished
    // fade would fail.
    Frames(60);
    const Color halfblack{0, 0, 0, 0.5f};
    EXPECT_EQ(View(label.Item).Tint, halfblack);
    EXPECT_EQ(View(chapter.Item).Tint, halfblack);
    EXPECT_FALSE(ViewOf(label, "HoverImage").Visible || ViewOf(button, "Selection_Stars").Visible);
    EXPECT_EQ(ViewOf(button, "Name").Tint, restingName);
}

TEST_F(EntriesTest, TheEntriesThatNoScreenUsesWorkOnTheirTemplates) {
    auto& label = Add<MenuMapsElements::Label>({"Support\\MapsLabel.qvMenu"}, "button_yes");
    auto& button = Add<MenuElements::Button>({"Support\\Button.qvMenu"}, "button_no");
    auto& chapter = Add<MenuElements::Chapter>({"Support\\Chapter.qvMenu"}, *Game.Data.KnockOut.GetChapter(0));
    PointAt("Yes");
    EXPECT_TRUE(ViewOf(label, "HoverImage").Visible);
    ClickAt(Along(chapter.Item, 0.5f));
    EXPECT_EQ(List().GetSelection(), nullptr);
    EXPECT_FALSE(ViewOf(chapter, "LockedText").Visible);
    button.Disable();
    EXPECT_TRUE(ViewOf(button, "DisabledImage").Visible);

    // The image is built straight on the panel and belongs to no list, so the test activates it
    // itself.
    MenuImage image(Panel(), "Support\\Image.qvMenu", Game.MenuSystem.GetTrophy(1));
    image.Activate();
    Frames(20);
    EXPECT_TRUE(ViewOf(image, "Selection").Visible);

    HUDMap map(Host.Layouts, Panel(), {.Area = {232, 132}, .Extents = {100, 10, 50}});
    const HUDMapElement marker = map.AddElement("Support\\Marker.qvMenu", Game.MenuSystem.GetTrophy(1));
    // The first coordinate becomes the map's horizontal one and the third its vertical one with
    // the sign turned: 50 stays 50, and -25 becomes 25.
    marker.SetPos({50, 0, -25});
    EXPECT_EQ(marker.Item->GetPos(), (Point{50, 25}));
}

} // namespace
} // namespace Korvane
