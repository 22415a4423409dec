#include "Support/Each.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

#include <set>

namespace Korvane {
namespace {

using Testing::Each;
using testing::ElementsAre;
using Testing::TestGame;

TEST(Rosters, NamesRepeatOnlyWhenTheirListIsUsedUp) {
    TestGame game;
    std::set<std::string> drawn;
    for (const auto* roster : {&game.Data.BikeAIPlayers, &game.Data.QuadAIPlayers}) {
        for (const AIPlayer& profile : *roster)
            drawn.insert(profile.Name);
    }
    for (int left = 13; left > 0; --left)
        drawn.emplace(game.Data.Names.GetRandomName(false));
    EXPECT_EQ(drawn.size(), 25u);
    EXPECT_TRUE(drawn.contains(std::string(game.Data.Names.GetRandomName(false))));
    EXPECT_FALSE(drawn.contains(std::string(game.Data.Names.GetRandomName(true))));
}

TEST(Rosters, TheLastSlotsTakeQuadsAndNobodyRidesTwice) {
    TestGame game;
    for (const std::string_view expected : {"", "Q", "QQ", "BQQ", "BBBBBQQ", "BBBBBBBQQ"}) {
        std::string kinds;
        std::set<std::string> names;
        for (const OpponentEntry& entry : game.Data.DrawOpponents(game.Data.SingleRace, expected.size())) {
            kinds += entry.Car <= "KorvaneCar06" ? 'B' : 'Q';
            names.insert(entry.Name);
            EXPECT_EQ(entry.ID, std::ssize(kinds));
        }
        EXPECT_EQ(kinds, expected);
        EXPECT_EQ(names.size(), std::min<std::size_t>(expected.size(), 8)) << "there are only six motorbike riders";
    }
    EXPECT_EQ(game.Data.BikeAIPlayers[0].GetCar({}, game.Engine.Random), std::nullopt);
}

TEST(Rosters, RidersWearAnyOfTheirEightSkinsAndVehicleSkinOne) {
    TestGame game;
    std::set<int> skins;
    for (int build = 0; build < 10; ++build) {
        for (const auto* roster : {&game.Data.BikeAIPlayers, &game.Data.QuadAIPlayers}) {
            for (const AIPlayer& profile : *roster) {
                skins.insert(profile.CharacterSkin);
                EXPECT_EQ(profile.Classes.at(0).Skin, 1);
            }
        }
        game.Engine.Components.Run("AIPlayers");
    }
    EXPECT_EQ(skins, (std::set{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(Rosters, TheSeedDecidesTheDraw) {
    const auto draw = [](std::uint64_t seed) {
        TestGame game({.Options = {.Seed = seed}});
        return Each(game.Data.DrawOpponents(game.Data.KnockOut, 7), &OpponentEntry::Name);
    };
    const auto first = draw(1);
    EXPECT_EQ(draw(1), first);
    EXPECT_NE(draw(2), first);
}

TEST(Tournament, ARookieTournamentScoresFiveRacesAndNoMore) {
    TestGame game;
    GameData& data = game.Data;
    data.StartCareer(CAREERDIFFICULTY_ROOKIE);
    EXPECT_THAT(Each(data.Career_Players, &CareerPlayer::ID), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_TRUE(data.Career_Players.back().Human);
    EXPECT_EQ(game.Saves->Read("Progress.DAT"), "");

    constexpr int Order[] = {8, 3, 5, 1, 7, 2, 6, 4};
    int race = 0;
    for (const char* track : {"Race1-1", "Race2-3", "Race2-4", "Race1-4", "Race1-5"}) {
        data.ActiveGameMode = &data.KnockOut;
        data.ActivateCareerRace();
        EXPECT_EQ(data.ActiveGameMode, &data.SingleRace);
        EXPECT_EQ(data.SingleRace.GetActiveRace().Name, track);
        data.EndCareerRace(Order);
        EXPECT_EQ(TestGame({.Saves = game.Saves}).Data.CurrentCareerRace, ++race) << "saved after each race";
    }
    data.EndCareerRace(Order);
    EXPECT_EQ(data.CurrentCareerRace, 5);

    std::ranges::reverse(data.Career_Players);
    std::ranges::sort(data.Career_Players, TournamentPoints_Sort);
    EXPECT_THAT(Each(data.Career_Players, &CareerPlayer::ID), ElementsAre(8, 3, 5, 1, 7, 2, 4, 6));
    EXPECT_THAT(Each(data.Career_Players, &CareerPlayer::Points), ElementsAre(40, 30, 20, 15, 10, 5, 0, 0));
}

TEST(Tournament, EndingKeepsRidersAndTierAndStartingWithoutATierIsShort) {
    TestGame game;
    GameData& data = game.Data;
    data.StartCareer(CAREERDIFFICULTY_LEGEND);
    EXPECT_EQ(data.CurrentCareerMaxRaceCount, 11);
    EXPECT_FALSE(data.CareerRace_Win(3, 0, false));
    EXPECT_TRUE(data.CareerRace_Win(2, 0, true));
    EXPECT_TRUE(data.CareerRace_Win(2, 0, false));
    EXPECT_EQ(data.CurrentCareerRace, 1);

    data.EndCareer();
    EXPECT_EQ(data.CurrentCareerMaxRaceCount, std::nullopt);
    EXPECT_EQ(data.CurrentCareerRace, 0);
    EXPECT_EQ(data.Career_Players.size(), 8u);

    data.StartCareer(std::nullopt);
    EXPECT_EQ(data.CurrentCareerDifficulty, CAREERDIFFICULTY_LEGEND);
    EXPECT_EQ(data.CurrentCareerMaxRaceCount, 5);
    EXPECT_EQ(data.Career_Players.size(), 8u);
}

} // namespace
} // namespace Korvane
