/*
 * Plays the game from outside, with lines of key taps and waits, and then checks the data, scene
 * or screen it ends in. Play feeds a script file line by line, while other tests compose their
 * commands in place. Tests about saved progress let two games use one TestSetup in turn. The
 * parameterised suites repeat a race for each target and for each of fifteen races.
 */
#include "Logic/Missions/BaseMission.h"
#include "Logic/Utils/Formatting.h"
#include "Support/Program.h"
#include "Support/Targets.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

using testing::IsEmpty;

// A missing script makes value() throw, so a misspelt name fails the test instead of playing
// nothing.
std::string ReadScript(const std::string& name) {
    const Runtime::NativeFileSystem scripts(Runtime::AssetFolder() / "../tests/Playthroughs");
    return scripts.Read(name + ".script").value();
}

/// Runs a script of this folder, looking for raw translation keys after each line.
void Play(TestGame& game, const std::string& name) {
    // The lines are held in a named vector because a loop over the dereferenced temporary could
    // outlive it. Explode keeps empty ends, so a script that ends in a newline also passes an
    // empty last line to Run.
    const std::vector<std::string> lines = *Explode("\n", ReadScript(name));
    for (const std::string& line : lines) {
        game.Run(line);
        EXPECT_THAT(game.RawKeys(), IsEmpty()) << name << ": " << line;
    }
}

// The reference points into the mode's own data, and the first chapter must have at least one
// race.
const Mission& FirstRaceOf(GameMode& mode) {
    return mode.GetChapter(0)->Races.front();
}

TEST(Playthrough, ASingleRaceIsCountedAndItsRecordsOutlastTheGame) {
    // The setup outlives both games. The first is destroyed at the end of the inner block, so what
    // the second finds must come from what was saved.
    const TestSetup setup;
    {
        TestGame game(setup);
        Play(game, "SingleRace");
    }
    TestGame game(setup);
    Mission& race = game.Data.SingleRace.GetChapter(0)->Races[1];
    // Winning or losing depends on the ride; the test only asks that the race was counted once.
    EXPECT_EQ(race.WinCount + race.LoseCount, 1);
    // This has to stop the test on failure, as the next line reads the first element.
    ASSERT_EQ(race.LapScores.size(), 1);
    EXPECT_NEAR(race.GetCurrentTrackScore("1").value(), race.LapScores[0].Score, 0.001);
    EXPECT_EQ(game.Data.SelectedCar->Name, "KorvaneCar02");
}

TEST(Playthrough, AKnockOutEndsByElimination) {
    TestGame game;
    Play(game, "KnockOut");
    EXPECT_GT(game.CountPrinted("knocked out!"), 0);
    EXPECT_EQ(game.Data.KnockOut.GetWinCount(), 0);
}

TEST(Playthrough, ATimeAttackSetsARecordAndStartsAgain) {
    TestGame game;
    Play(game, "TimeAttack");
    // One lap is recorded, yet a time attack is still the active mission and the host is not
    // paused: the next attempt is under way.
    EXPECT_EQ(FirstRaceOf(game.Data.TimeAttack).LapScores.size(), 1);
    EXPECT_EQ(game.Game.Racing.ActiveMission->GetClassName(), "TimeAttackMission");
    EXPECT_FALSE(game.Host.IsPaused());
}

TEST(Playthrough, APausedRaceIsResumedRestartedAndAborted) {
    TestGame game;
    Play(game, "Pause");
    EXPECT_EQ(game.CountPrinted("InitInput()"), 2);
    EXPECT_EQ(game.Host.Scenes.GetScriptName(), "empty");
    EXPECT_FALSE(game.Host.IsPaused());
}

TEST(Playthrough, ARookieTournamentIsQuitHalfwayAndFinishedLater) {
    const TestSetup setup;
    {
        TestGame game(setup);
        for (const char* script : {"TournamentBegin", "TournamentRace", "TournamentRace"})
            Play(game, script);
    }
    TestGame game(setup);
    for (const char* script : {"TournamentResume", "TournamentRace", "TournamentRace", "TournamentRace"})
        Play(game, script);
    game.Run("until TournamentCompleted 2\nwait 2");
    EXPECT_THAT(game.RawKeys(), IsEmpty());

    int points = 0;
    for (const CareerPlayer& rider : game.Data.Career_Players)
        points += rider.Points;
    // Each race hands out 8 + 6 + 4 + 3 + 2 + 1 = 24 points. Two races before quitting and three
    // after resuming make 120, so points lost on saving or counted twice would show.
    EXPECT_EQ(points, 5 * (8 + 6 + 4 + 3 + 2 + 1));
    game.Run("tap QVK_RETURN\nuntil MainMenu 1");
}

TEST(Playthrough, TheSameSeedAndScriptGiveTheSameGame) {
    // The pieces are joined without a separator, so each script has to end in a newline.
    const std::string script = ReadScript("TournamentBegin") + ReadScript("TournamentRace") + "state\nwait 3\nstate";
    const auto first = RunProgram(TempFolder().Path, "--seed 5", script);
    // Two runs that fail alike would also give equal output, so success is required first. Each
    // run has its own folder, which keeps the second from finding the saves of the first.
    ASSERT_EQ(first.Status, 0) << first.Errors;
    EXPECT_EQ(RunProgram(TempFolder().Path, "--seed 5", script).Output, first.Output);
}

class EveryTarget : public testing::TestWithParam<Target> {};

TEST_P(EveryTarget, GoesFromItsFirstScreenToAResultWithItsOwnKeys) {
    TestGame game({.Target = GetParam().Kind});
    // The key comes from the target's own menu keys, so the same route is played with whatever
    // button that target uses to select.
    const std::string select = "tap " + std::string(game.Game.MenuSystem.Keys.SelectButtons.back());
    if (game.Screen() == "StrapReminder")
        game.Run(select);
    for (const char* stop : {"IntroMenu", "MainMenu", "GameModeSelect", "TrackSelect", "CarSelect", "HUD_CutsceneBars"})
        game.Run("until " + std::string(stop) + " 10\n" + select);
    game.Run("autopilot on\nuntil HUD_CutsceneFinished\n" + select + "\nuntil RaceResultScreen 1\nwait 2");
    // at() throws when no lap was recorded, so a race without a result fails here rather than
    // reading past the end.
    EXPECT_TRUE(game.Shows(FirstRaceOf(game.Data.SingleRace).LapScores.at(0).VisualScore));
}

/// Into the first race with the desktop's keyboard and mouse, as the screens tell the player: "click" on the title,
/// Return further on. No punch tutorial interrupts the race.
void RideIntoTheFirstRace(TestGame& game) {
    game.Data.HitTutorialDone = true;
    if (game.Screen() == "StrapReminder")
        game.Run("tap QVK_RETURN");
    game.Run("until IntroMenu 10\nwait 1");
    game.ClickAt({683, 500});
    for (const char* stop : {"MainMenu", "GameModeSelect", "TrackSelect", "CarSelect", "HUD_CutsceneBars"})
        game.Run("until " + std::string(stop) + " 3\ntap QVK_RETURN");
    game.Run("wait 5");
}

// The race screen names the arrow keys, Ctrl and H, and the desktop has those on every target.
TEST_P(EveryTarget, ClicksItsTitleAndRidesByTheKeysThatTheRaceNames) {
    // Each key gets a new game and the same approach to the race, so the speeds differ by the held
    // key and not by an earlier ride.
    const auto getSpeedHolding = [](std::string_view key) {
        TestGame game({.Target = GetParam().Kind});
        RideIntoTheFirstRace(game);
        game.Run("hold " + std::string(key) + "\nwait 2");
        return game.Game.Racing.GetRaceMission()->HumanPlayers.front()->Car->GetSpeed();
    };
    // F9 is not among the keys that the race screen names, and holding it gives the speed to
    // compare with. At a speed of 20, Ctrl would have to give more than 22 and the down arrow less
    // than 10.
    const float riding = getSpeedHolding("QVK_F9");
    EXPECT_GT(getSpeedHolding("QVK_LCONTROL"), riding * 1.1f);
    EXPECT_LT(getSpeedHolding("QVK_DOWN"), riding * 0.5f);

    TestGame game({.Target = GetParam().Kind});
    RideIntoTheFirstRace(game);
    game.Run("tap QVK_H");
    EXPECT_EQ(game.Screen(), "HelpMenu");
}

// The option becomes the test's name, so it must be unique and consist of characters that
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Playthrough, EveryTarget, testing::ValuesIn(Targets),
                         [](const auto& info) { return info.param.Option; });

class EveryRace : public testing::TestWithParam<int> {};

TEST_P(EveryRace, IsFinishedAgainstAFullGrid) {
    const auto stepRight = [](TestGame& game, int times) {
        for (int step = 0; step < times; ++step)
            game.Run("tap QVK_RIGHT");
    };
    TestGame game;
    game.Run("until IntroMenu\ntap QVK_RETURN\ntap QVK_RETURN\ntap QVK_RETURN\nuntil TrackSelect 1");
    // The parameter is the number of steps to the right from the first track, and later the index
    // of the race that must hold the result. Track selection must therefore list the races in the
    // order of the chapter. The same number of steps then chooses the car.
    stepRight(game, GetParam());
    game.Run("tap QVK_DOWN\ntap QVK_RIGHT\ntap QVK_RETURN\nuntil CarSelect 1");
    stepRight(game, GetParam());
    game.Run("tap QVK_RETURN\nuntil HUD_CutsceneBars 2\ntap QVK_RETURN\nautopilot on\nuntil HUD_CutsceneFinished 150");

    EXPECT_EQ(game.Game.Racing.GetRaceMission()->GetPlayerCount(), 8);
    EXPECT_THAT(game.Data.SingleRace.GetChapter(0)->Races[GetParam()].LapScores, testing::SizeIs(1));
}

// The upper end is not included: the indices run from 0 to 14.
INSTANTIATE_TEST_SUITE_P(Playthrough, EveryRace, testing::Range(0, 15));

} // namespace
} // namespace Korvane::Testing
