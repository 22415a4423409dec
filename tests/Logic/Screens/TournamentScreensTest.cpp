#include "Logic/Screens/TournamentCompleted.h"
#include "Support/Stage.h"

namespace Korvane {
namespace {

using testing::HasSubstr;
using Testing::TestGame;

TEST(TournamentScreens, TheTierIsRememberedAndBackingOutEndsTheNewTournament) {
    TestGame game;
    game.Run("open TournamentSelect");
    EXPECT_THAT(game.View("InfoTrack").Text, HasSubstr("5 races"));
    game.Run("tap QVK_UP\ntap QVK_UP\ntap QVK_UP\ntap QVK_RETURN\ntap QVK_RETURN\nuntil TournamentOverview 1");
    EXPECT_EQ(game.Data.CurrentCareerMaxRaceCount, 11);
    EXPECT_FALSE(game.Shows("Give up"));

    game.Run("tap QVK_ESCAPE\nwait 1");
    EXPECT_TRUE(game.Shows("Proceed"));
    game.Run("tap QVK_ESCAPE\nuntil TournamentSelect 1");
    EXPECT_FALSE(game.Data.CurrentCareerMaxRaceCount);
    EXPECT_THAT(game.View("InfoTrack").Text, HasSubstr("11 races"));
}

TEST(TournamentScreens, AFinishedTournamentNamesItsWinnerAndEndsOnlyOnYes) {
    TestGame game;
    game.Data.StartCareer(CAREERDIFFICULTY_ROOKIE);
    for (int race = 0; race < 5; ++race)
        game.Data.EndCareerRace(std::array{8, 1, 2});
    game.Run("open TournamentOverview");
    EXPECT_TRUE(game.Shows("Player 1 wins the tournament with 40 points"));
    EXPECT_FALSE(game.Shows("Start") || game.Shows("Next race"));

    game.Run("tap QVK_RIGHT\ntap QVK_RETURN\ntap QVK_RETURN\nuntil TournamentOverview 1");
    EXPECT_EQ(game.Data.CurrentCareerRace, 5);
    game.Run("tap QVK_RETURN");
    game.Click("Yes");
    EXPECT_EQ(game.Screen(), "TournamentSelect");
    EXPECT_FALSE(game.Data.CurrentCareerMaxRaceCount);
}

TEST(TournamentScreens, TheEndScreenHasAnAwardAndWordsForEveryPlace) {
    struct Ending {
        int Place;
        std::string Picture;
        std::string Words;
    };
    TestGame game;
    for (const auto& [place, picture, words] : {Ending{1, "Gold", "won the tournament with 21 points"},
                                                {2, "Silver", "in 2nd place with 21 points"},
                                                {3, "Bronse", "3rd"},
                                                {8, "Star", "8th"}}) {
        game.Run("open TournamentCompleted");
        static_cast<TournamentCompleted*>(game.Game.MenuSystem.ActiveMenu.Get())->SetResultData(place, 21);
        EXPECT_THAT(game.View("VictoryImage").Image, HasSubstr(picture));
        EXPECT_THAT(game.View("VictoryText").Text, HasSubstr(words));
        game.Run("tap QVK_ESCAPE");
        EXPECT_EQ(game.Screen(), "MainMenu");
    }
}

} // namespace
} // namespace Korvane
