/*
 * Checks how the opponents of a race are drawn and how a tournament is run, scored and saved. The
 * Rosters tests take entries from the motorbike and quad profiles in game.Data and compare their
 * vehicles, names, skins and IDs. The Tournament tests call StartCareer, then ActivateCareerRace
 * and EndCareerRace in turn for each race, and read the career's fields in between. Each test
 * builds its own TestGame, so state passes from one game to another only where a save store is
 * handed over.
 */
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
    // Six motorbike profiles, six quad profiles and 13 draws make 25, a total reached only if no
    // name comes up twice.
    EXPECT_EQ(drawn.size(), 25u);
    // With the list used up, the next draw has to repeat one of the 25, while passing true gives a
    // name from outside them.
    EXPECT_TRUE(drawn.contains(std::string(game.Data.Names.GetRandomName(false))));
    EXPECT_FALSE(drawn.contains(std::string(game.Data.Names.GetRandomName(true))));
}

TEST(Rosters, TheLastSlotsTakeQuadsAndNobodyRidesTwice) {
    TestGame game;
    // The length of each text is the number of opponents asked for and its letters are their kinds
    // in order: two give QQ, seven give five motorbikes and then two quads.
    for (const std::string_view expected : {"", "Q", "QQ", "BQQ", "BBBBBQQ", "BBBBBBBQQ"}) {
        std::string kinds;
        std::set<std::string> names;
        for (const OpponentEntry& entry : game.Data.DrawOpponents(game.Data.SingleRace, expected.size())) {
            // Comparing as text works because the vehicle numbers are padded to two digits.
            kinds += entry.Car <= "KorvaneCar06" ? 'B' : 'Q';
            names.insert(entry.Name);
            // The letter for this entry has just been added, so IDs must count up from 1.
            EXPECT_EQ(entry.ID, std::ssize(kinds));
        }
        EXPECT_EQ(kinds, expected);
        // Nine opponents need seven motorbikes from six riders, so one rider has to come twice: 6
        // + 2 = 8 different names.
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
        // The component runs after the check, so the first pass looks at the rosters the game
        // started with and the later ones at rebuilt rosters.
        game.Engine.Components.Run("AIPlayers");
    }
    EXPECT_EQ(skins, (std::set{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(Rosters, EachProfileRidesItsOwnVehicleAsItsOwnRider) {
    // The vehicle and the rider's model, by roster position: the motorbikes, then the quads.
    constexpr std::pair<const char*, const char*> profiles[] = {
        {"KorvaneCar01", "Characters\\Player01"}, {"KorvaneCar02", "Characters\\Player01"},
        {"KorvaneCar03", "Characters\\Player01"}, {"KorvaneCar04", "Characters\\Player01"},
        {"KorvaneCar05", "Characters\\Player01"}, {"KorvaneCar06", "Characters\\Player01"},
        {"KorvaneCar07", "Characters\\Player01"}, {"KorvaneCar08", "Characters\\Player01"},
        {"KorvaneCar09", "Characters\\Player02"}, {"KorvaneCar10", "Characters\\Player03"},
        {"KorvaneCar11", "Characters\\Player04"}, {"KorvaneCar12", "Characters\\Player05"},
    };
    TestGame game;
    std::vector<OpponentEntry> entries = game.Data.FillAIPool(game.Data.SingleRace, game.Data.BikeAIPlayers);
    std::ranges::move(game.Data.FillAIPool(game.Data.SingleRace, game.Data.QuadAIPlayers), std::back_inserter(entries));
    // This has to stop the test, because the loop indexes profiles by the position of the entry.
    ASSERT_EQ(entries.size(), std::size(profiles));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const OpponentEntry& entry = entries[index];
        const auto& [car, model] = profiles[index];
        EXPECT_EQ(entry.Car + ' ' + entry.Character, std::string(car) + ' ' + model);
        // IDs start again at 1 in each pool of six, so the first quad, at index 6, has ID 6 % 6 +
        // 1 = 1.
        EXPECT_EQ(std::tuple(entry.Skin, entry.Difficulty, entry.ID), std::tuple(1, 0.9, int(index % 6) + 1));
    }
}

TEST(Rosters, TheSeedDecidesTheDraw) {
    const auto draw = [](std::uint64_t seed) {
        // A new game for each draw keeps the random state of an earlier draw out of the result.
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
    // Starting a career writes no progress; the first save comes with the end of a race.
    EXPECT_EQ(game.Saves->Read("Progress.DAT"), "");

    // Rider IDs from first place to last. Over five races the totals below come to 8, 6, 4, 3, 2,
    // 1, 0 and 0 points a race.
    constexpr int Order[] = {8, 3, 5, 1, 7, 2, 6, 4};
    int race = 0;
    for (const char* track : {"Race1-1", "Race2-3", "Race2-4", "Race1-4", "Race1-5"}) {
        // Another mode is set first, so that the check below proves that activating the race
        // switches to SingleRace.
        data.ActiveGameMode = &data.KnockOut;
        data.ActivateCareerRace();
        EXPECT_EQ(data.ActiveGameMode, &data.SingleRace);
        EXPECT_EQ(data.SingleRace.GetActiveRace().Name, track);
        data.EndCareerRace(Order);
        // A second game on the same save store must load the number of races finished so far.
        EXPECT_EQ(TestGame({.Saves = game.Saves}).Data.CurrentCareerRace, ++race) << "saved after each race";
    }
    // A sixth result must change nothing: if it scored, rider 8 would have 48 points instead of
    // 40.
    data.EndCareerRace(Order);
    EXPECT_EQ(data.CurrentCareerRace, 5);

    std::ranges::reverse(data.Career_Players);
    // Riders 4 and 6 tie on 0 points and 4 must come first, though Order places 6 ahead. The sort
    // isn't stable, so TournamentPoints_Sort has to settle the tie itself.
    std::ranges::sort(data.Career_Players, TournamentPoints_Sort);
    EXPECT_THAT(Each(data.Career_Players, &CareerPlayer::ID), ElementsAre(8, 3, 5, 1, 7, 2, 4, 6));
    EXPECT_THAT(Each(data.Career_Players, &CareerPlayer::Points), ElementsAre(40, 30, 20, 15, 10, 5, 0, 0));
}

TEST(Tournament, EachTierRunsTheFirstOfTheElevenRacesInTheirOrder) {
    constexpr const char* races[] = {"Race1-1", "Race2-3", "Race2-4", "Race1-4", "Race1-5", "Race2-1",
                                     "Race1-7", "Race2-7", "Race1-9", "Race2-2", "Race2-5"};
    const std::pair<CareerDifficulty, int> tiers[] = {{CAREERDIFFICULTY_ROOKIE, 5},
                                                      {CAREERDIFFICULTY_DIRT, 7},
                                                      {CAREERDIFFICULTY_MASTER, 9},
                                                      {CAREERDIFFICULTY_LEGEND, 11}};
    TestGame game;
    GameData& data = game.Data;
    for (const auto& [tier, raceCount] : tiers) {
        // The career before is not ended, so starting a tier must also go back to the first race.
        data.StartCareer(tier);
        EXPECT_EQ(data.CurrentCareerMaxRaceCount, raceCount);
        std::vector<std::string> run;
        for (int race = 0; race < raceCount; ++race) {
            const CareerRace& entry = data.ActivateCareerRace();
            EXPECT_EQ(std::pair(entry.LapCount, entry.AICount), std::pair(1, 7));
            run.push_back(data.SingleRace.GetActiveRace().Name);
            // A result that names only the human rider is enough to move on to the next race.
            data.EndCareerRace(std::array{8});
        }
        EXPECT_THAT(run, testing::ElementsAreArray(races, raceCount)) << tier;
    }
}

TEST(Tournament, EndingKeepsRidersAndTierAndStartingWithoutATierIsShort) {
    TestGame game;
    GameData& data = game.Data;
    data.StartCareer(CAREERDIFFICULTY_LEGEND);
    EXPECT_EQ(data.CurrentCareerMaxRaceCount, 11);
    EXPECT_FALSE(data.CareerRace_Win(3, 0, false));
    EXPECT_TRUE(data.CareerRace_Win(2, 0, true));
    EXPECT_TRUE(data.CareerRace_Win(2, 0, false));
    // Two of the three calls return true, yet the career stands at race 1, so a result of true
    // doesn't by itself mean a step forward.
    EXPECT_EQ(data.CurrentCareerRace, 1);

    data.EndCareer();
    EXPECT_EQ(data.CurrentCareerMaxRaceCount, std::nullopt);
    EXPECT_EQ(data.CurrentCareerRace, 0);
    EXPECT_EQ(data.Career_Players.size(), 8u);

    data.StartCareer(std::nullopt);
    EXPECT_EQ(data.CurrentCareerDifficulty, CAREERDIFFICULTY_LEGEND);
    // The kept tier doesn't bring back its 11 races: without a tier passed in, the count is 5.
    EXPECT_EQ(data.CurrentCareerMaxRaceCount, 5);
    EXPECT_EQ(data.Career_Players.size(), 8u);
}

} // namespace
} // namespace Korvane
