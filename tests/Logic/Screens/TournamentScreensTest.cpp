/*
 * Walks through the tournament's menus by keys and clicks, from the choice of a tier to the end
 * screen, and checks the screen that stands, its texts and the career kept in `Data`. The helpers
 * put a career in place directly and open the overview on it, so a test need not ride the races
 * before it. An empty `CurrentCareerMaxRaceCount` is the sign that no tournament is under way.
 */
#include "Logic/Screens/TournamentCompleted.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class TournamentScreensTest : public testing::Test, public TestGame {
protected:
    using TestGame::Run;

    /// The human leads with 20 points.
    void OpenOverviewAfter(int races) {
        Data.StartCareer(CAREERDIFFICULTY_ROOKIE);
        Data.CurrentCareerRace = races;
        Data.Career_Players.back().Points = 20;
        Run("open TournamentOverview");
    }
    // A failed `ASSERT_EQ` leaves only this helper, and the calling test goes on after it.
    void AskToGiveUp() {
        OpenOverviewAfter(2);
        Run("tap QVK_LEFT\ntap QVK_RETURN");
        ASSERT_EQ(Screen(), "ConfirmMenu");
    }
    // The strip moves by 232 to the left for each race run: two races give -464. After all five it
    // stands at -928, four steps on, because it stops at the last race.
    float StripX() const { return Host.Layouts.FindItem("ChapterItems")->GetPos().X; }
};

TEST_F(TournamentScreensTest, ATierLeadsThroughTheGarageToTheOverviewAndGoingBackEndsIt) {
    Run("open TournamentSelect");
    EXPECT_THAT(View("InfoTrack").Text, StartsWith("5 races"));
    Run("tap QVK_DOWN\ntap QVK_RETURN");
    EXPECT_EQ(Data.CurrentCareerMaxRaceCount, 7);
    Click("Proceed");
    Run("until TournamentOverview 1\nwait 2");
    EXPECT_FALSE(Shows("Give up"));

    // Going back to the garage is not enough to end the tournament; the count is checked after the
    // second step back, where the tier chosen before is still selected.
    Run("tap QVK_ESCAPE\nuntil CarSelect 1\ntap QVK_ESCAPE\nuntil TournamentSelect 1");
    EXPECT_EQ(Data.CurrentCareerMaxRaceCount, std::nullopt);
    EXPECT_THAT(View("InfoTrack").Text, StartsWith("7 races"));

    // The last box stays checked while the selection wraps on to the buttons.
    Run("tap QVK_DOWN\ntap QVK_DOWN\ntap QVK_DOWN\ntap QVK_DOWN\ntap QVK_RETURN");
    EXPECT_EQ(Data.CurrentCareerMaxRaceCount, 11);
}

TEST_F(TournamentScreensTest, StartRunsTheNextRaceAndIgnoresKeysDuringItsFade) {
    OpenOverviewAfter(2);
    EXPECT_EQ(StripX(), -464);
    EXPECT_FALSE(View("WinnerText").Visible && !View("WinnerText").Text.empty());
    // No frame is waited for between the taps: the first starts the fade, and the other two fall
    // into it. An Escape that got through would leave the overview.
    Run("tap QVK_RETURN\ntap QVK_RETURN\ntap QVK_ESCAPE");
    EXPECT_EQ(Screen(), "TournamentOverview");
    Run("wait 1.2");
    EXPECT_EQ(Screen(), "");
    // Races are numbered from 0, so after two races the next is at index 2.
    EXPECT_THAT(Run("state"), HasSubstr(Data.CareerRaces[2].Race->Name));
}

TEST_F(TournamentScreensTest, AFinishedTournamentNamesItsWinnerAndOffersNoRace) {
    OpenOverviewAfter(5);
    Run("wait 2");
    EXPECT_TRUE(Shows("Player 1 wins the tournament with 20 points"));
    EXPECT_TRUE(Shows("Start anew"));
    // `Start anew` is on the screen at this point, so this holds only because `Shows` compares
    // whole texts.
    EXPECT_FALSE(Shows("Start") || Shows("Next race"));
    EXPECT_EQ(StripX(), -232 * 4);
    Run("tap QVK_RETURN");
    EXPECT_EQ(Screen(), "GameModeSelect");
    EXPECT_EQ(Data.CurrentCareerRace, 5);
}

TEST_F(TournamentScreensTest, GivingUpTakesAYes) {
    AskToGiveUp();
    // The dialog opens on the refusing answer, so a hasty Return keeps the career. Giving up takes
    // a step to the right first.
    Run("tap QVK_RETURN");
    EXPECT_EQ(Screen(), "TournamentOverview");
    EXPECT_EQ(Data.CurrentCareerRace, 2);
    Run("tap QVK_RETURN\ntap QVK_RIGHT\ntap QVK_RETURN");
    EXPECT_EQ(Screen(), "TournamentSelect");
    EXPECT_EQ(Data.CurrentCareerMaxRaceCount, std::nullopt);
}

TEST_F(TournamentScreensTest, ALayoutReloadDismissesTheDialog) {
    AskToGiveUp();
    Run("RefreshActiveMenu");
    EXPECT_EQ(Screen(), "TournamentOverview");
    EXPECT_FALSE(Shows("Yes"));
    EXPECT_EQ(Data.CurrentCareerRace, 2);
    // Escape now reaches the overview itself, which shows that the dialog no longer takes the
    // keys.
    Run("tap QVK_ESCAPE");
    EXPECT_EQ(Screen(), "GameModeSelect");
}

TEST_F(TournamentScreensTest, TheOldScreenUnderTheDialogGoesOnWhenItsReloadedLayoutIsBroken) {
    AskToGiveUp();
    // A layout that parses but lacks the `SafeFrame` the screen asks for. The one message names
    // it, and the screen keeps working with what it had.
    Saves->Write("Menu/TournamentOverview.qvMenu", R"(<Layout><Panel name="Main"/></Layout>)");
    Host.Layouts.MenuRefresh();
    Run("RefreshActiveMenu");
    EXPECT_EQ(CountPrinted("SafeFrame"), 1);
    Run("tap QVK_ESCAPE");
    EXPECT_EQ(Screen(), "GameModeSelect");
}

TEST_F(TournamentScreensTest, TheEndScreenGivesEachPlaceItsAwardAndThirdPlaceTheSuffixOfTheRest) {
    const auto say = [this](std::string_view part) {
        return Engine.Translate("menu_tournament_endscreen_" + std::string(part));
    };
    const auto defeat = [&](std::string_view place, std::string_view suffix, std::string_view points) {
        // The suffix follows the place without a space, as in `2nd`. The parts come from the same
        // translations that the screen uses, so a change of wording does not break the test.
        return say("defeat") + ' ' + std::string(place) + say(suffix) + ' ' + say("place") + ' ' + std::string(points) +
               ' ' + say("points");
    };
    const std::tuple<int, int, std::string, std::string> cases[] = {
        {1, 8, "Helmet_Gold.QVT", say("victory") + " 8 " + say("points")},
        {2, 6, "Helmet_Silver.QVT", defeat("2", "nd", "6")},
        {3, 4, "Helmet_Bronse.QVT", defeat("3", "th", "4")},
        {4, 3, "Star_64.QVT", defeat("4", "th", "3")},
        {8, 0, "Star_64.QVT", defeat("8", "th", "0")}};
    for (const auto& [place, points, picture, text] : cases) {
        Run("open TournamentCompleted");
        dynamic_cast<TournamentCompleted&>(*Game.MenuSystem.ActiveMenu.Get()).SetResultData(place, points);
        EXPECT_EQ(View("VictoryImage").Image, picture);
        EXPECT_EQ(View("VictoryText").Text, text);
    }
    Run("tap QVK_ESCAPE");
    EXPECT_EQ(Screen(), "MainMenu");
}

TEST_F(TournamentScreensTest, TheGameCompletedPopupIsLeftOnlyByItsButton) {
    Run("open GameCompletedPopup\ntap QVK_ESCAPE");
    EXPECT_EQ(Screen(), "GameCompletedPopup");
    Click("OK, thanks");
    EXPECT_EQ(Screen(), "MainMenu");
}

} // namespace
} // namespace Korvane::Testing
