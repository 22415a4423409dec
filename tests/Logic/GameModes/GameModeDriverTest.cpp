/*
 * Starts races through the driver's functions and checks the mission that results. StartRace is
 * given a mode and a setup, StartCareerRace takes its race and vehicle from the career data, and
 * the quick start is requested when the game is built. After a start by function, one frame is run
 * before the mission is read.
 */
#include "Support/TestRace.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

using namespace testing;

TEST(GameModeDriver, EachModeStartsItsKindOfRace) {
    TestRace game;
    GameData& data = game.Data;
    // Test and Race are given the bare model name and the other modes the full path. All must end
    // up with the same full path, so the folder is added only where it is lacking. Riders includes
    // the human one.
    const struct {
        GameMode& Mode;
        const char* Character;
        const char* Mission;
        int Laps;
        int Riders;
    } cases[] = {
        {data.SingleRace, "Characters\\Player02", "RaceMission", 1, 6},
        {data.KnockOut, "Characters\\Player02", "KnockOutMission", 999, 7},
        {*data.MPGameModes.back(), "Characters\\Player02", "TimeAttackMission", 1, 1},
        {data.Test, "Player02", "TestMission", 3, 1},
        {data.Race, "Player02", "TournamentMission", 3, 6},
    };
    for (const auto& test : cases) {
        // The races follow one another in the same game, so each start must also replace the
        // mission before it.
        StartRace(game.Game.Racing, test.Mode, {.Race = "test", .Car = "KorvaneCar08", .Character = test.Character});
        game.Frames(1);
        EXPECT_EQ(game.Race().GetClassName(), test.Mission);
        EXPECT_EQ(game.Race().RaceData.LapCount, test.Laps) << test.Mission;
        EXPECT_EQ(game.Race().GetPlayerCount(), test.Riders) << test.Mission;
        EXPECT_EQ(game.Race().RaceData.Character, "Characters\\Player02");
        EXPECT_EQ(game.Race().GetHumanPlayer()->CarType, data.FindCar("KorvaneCar08"));
    }
}

TEST(GameModeDriver, TheTournamentLeavesTheMenusForItsNextRace) {
    TestRace game;
    EXPECT_EQ(game.Game.Racing.ActiveMission->GetClassName(), "MenuMission");
    game.Data.StartCareer(CAREERDIFFICULTY_DIRT);
    // Counted from 0, so this is the tournament's second race, Race2-3.
    game.Data.CurrentCareerRace = 1;
    game.Data.SelectedCar = game.Data.FindCar("KorvaneCar04");
    StartCareerRace(game.Game.Racing);
    game.Frames(1);
    EXPECT_EQ(game.Screen(), "");
    EXPECT_THAT(game.Game.MenuSystem.Trophies, IsEmpty());
    EXPECT_EQ(game.Host.Scenes.GetScriptName(), "Race2-3");
    EXPECT_EQ(game.Race().RaceData.Car, "KorvaneCar04");
    EXPECT_EQ(game.Race().GetPlayerCount(), 8);
    // The human rider is the last of the eight that StartCareer creates.
    EXPECT_EQ(game.Race().GetHumanPlayer()->ID, 8);
}

TEST(GameModeDriver, TheQuickStartIsARideThatNoLapEnds) {
    TestGame game({.QuickStart = "test"});
    BaseMission& ride = *game.Game.Racing.GetRaceMission();
    EXPECT_EQ(ride.GetClassName(), "TestMission");
    EXPECT_EQ(game.Screen(), "");
    ride.RaceTimer = 1;
    // TestMission has a LapCount of 3 in the first test, so four laps go past the point where a
    // race could end.
    for (int lap = 0; lap < 4; ++lap)
        EXPECT_FALSE(ride.Lap(ride.GetHumanPlayer()));
    EXPECT_THAT(ride.GetHumanPlayer()->LapTimes, SizeIs(4));
}

} // namespace
} // namespace Korvane::Testing
