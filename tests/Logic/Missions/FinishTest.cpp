/*
 * Brings races of each mode to their end and checks what the finish shows, plays and saves. Laps
 * and checkpoint passes are reported by hand at chosen times, or an autopilot rides the race.
 * After the finish, AwaitVerdict steps through the photo to the overlay that names the result.
 * Saved progress is read back by a second game on the same save folder, so a value that exists
 * only in memory does not pass.
 */
#include "Logic/Utils/Formatting.h"
#include "Support/SaveCounter.h"
#include "Support/TestRace.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

using namespace testing;

/// Lets the rest of the finish photo pass, and gives what the finish overlay was told.
std::vector<std::string> AwaitVerdict(TestRace& game, int framesPassed = 0) {
    // The overlay comes 240 frames after the finish. A caller that has already stepped some of
    // them must pass their number, or the check one frame before the overlay would come too late.
    game.Frames(239 - framesPassed);
    EXPECT_EQ(game.Overlay(), "");
    // Calls from the photo itself are dropped here, which leaves just those made in the frame that
    // opens the overlay.
    game.Shown.TakeCalls();
    game.Frames(1);
    EXPECT_EQ(game.Overlay(), "HUD_CutsceneFinished");
    return game.Shown.TakeCalls();
}

/// Reports so many checkpoint passes of one rider.
void Pass(TestRace& game, int slot, int checkpoints) {
    // A count of zero or less reports nothing.
    while (checkpoints-- > 0)
        game.Events.HUD_Checkpoint(game.Rider(slot).Car);
}

/// Reports the rider's lap, and gives the files of the sounds that it sets off.
std::vector<std::string> ListenToLap(TestRace& game, int slot) {
    game.Events.HUD_Lap(&game.Rider(slot));
    // The sounds are read after one frame has run. Each reading gives only the sounds since the
    // one before, so laps can be checked one by one.
    game.Frames(1);
    return game.Sounds();
}

TEST(LapRace, TimesItsLapsCountsThePlaceAndSavesTheFinishTime) {
    TestRace game;
    game.Load(game.Data.SingleRace, 2, 3);
    game.GoAndPark();
    // The times are readings of the race clock, not lengths of laps: 60, 125 and 184 make laps of
    // 60, 65 and 59 seconds. The second lap is slower than the first and so shows no lap record.
    EXPECT_FALSE(game.Lap(0, 60));
    EXPECT_FALSE(game.Lap(0, 125));
    EXPECT_THAT(game.Shown.TakeCalls(), ElementsAre("ShowLapRecord 1:00.000", "SetLapCount 2/3", "SetLapCount 3/3"));
    // Rider 2 completes all three laps at 150, but only the human's finish ends the race.
    for (const double time : {50, 100, 150})
        EXPECT_FALSE(game.Lap(2, time));
    game.PutInOrder({0, 1, 2});
    // The clock stands at 150 and the human's last lap ended at 125, so the current lap is 25
    // seconds old.
    EXPECT_EQ(game.Shown.TimeSmall, "0:25.000");
    // Rider 2 has finished, so it stays ahead although the human was put first.
    EXPECT_EQ(game.Shown.Rank, "2/3");

    EXPECT_TRUE(game.Lap(0, 184));
    // The race is already over, so another lap must not finish it again.
    EXPECT_FALSE(game.Lap(0, 185));
    EXPECT_THAT(game.Human().LapTimes, ElementsAre(60, 65, 59));
    const auto text = [&](const char* key) { return game.Engine.Translate(key); };
    // Places count from 0, so Place1 is second place. There was no earlier record, which shows as
    // 0:00.000, and 184 seconds read as 3:04.000.
    EXPECT_THAT(AwaitVerdict(game),
                ElementsAre("HideHUD", "SetTitle " + text("Finished_text") + " " + text("Place1") + "!",
                            "SetSubTitle " + text("Place1_message"), "ShowNewTrackRecord 0:00.000 3:04.000"));
    // The finish photo stays as it is over the overlay.
    EXPECT_TRUE(game.Host.IsPaused());
    EXPECT_NEAR(game.Host.World.GetTimeScale(), 0.0817, 1e-4);
    EXPECT_EQ(game.Greyness(), 0.75);
    EXPECT_EQ(game.Human().Car->GetVolume(), 0);
    EXPECT_FALSE(game.Race().MayPause());

    TestGame next({.Saves = game.Saves});
    Mission& race = next.Data.SingleRace.GetActiveRace();
    // Second place still adds to WinCount, and HighestPos counts from 0 as well.
    EXPECT_EQ(race.WinCount, 1);
    EXPECT_EQ(race.HighestPos, 1);
    EXPECT_EQ(race.LapScores.size(), 3u);
    EXPECT_EQ(race.GetCurrentTrackScore("1"), 184);
}

TEST(LapRace, TheModeHearsThePlaceOfTheLastSortAndTheOverlaySaysWhereTheHumanFinished) {
    TestRace game;
    game.Load(game.Data.SingleRace, 2);
    game.GoAndPark();
    // The last sort has the human second, yet no opponent has finished when it crosses the line.
    // The mode therefore saves position 1, while the overlay speaks of place 0.
    game.PutInOrder({1, 0, 2});
    game.Lap(0, 30);
    EXPECT_EQ(game.ActiveRace().HighestPos, 1);
    EXPECT_THAT(AwaitVerdict(game), Contains("SetSubTitle " + game.Engine.Translate("Place0_message")));
}

TEST(LapRace, AnnouncesTheHumansLapsAndPlaysTheJingleOfItsPlace) {
    TestRace game;
    game.Load(game.Data.SingleRace, 2, 3);
    game.GoAndPark();
    // An opponent's lap makes no sound.
    EXPECT_THAT(ListenToLap(game, 1), IsEmpty());
    EXPECT_THAT(ListenToLap(game, 0), ElementsAre(Speech("Lap")));
    EXPECT_THAT(ListenToLap(game, 0), ElementsAre(Speech("FinalLap")));
    game.PutInOrder({0, 1, 2});
    EXPECT_THAT(ListenToLap(game, 0), ElementsAre(Speech("Won"), "ZEL_Finish1.wav"));

    const auto finishBehind = [&](std::initializer_list<int> opponents) {
        game.Load(game.Data.SingleRace, 2);
        game.GoAndPark();
        // In this race of one lap, a single lap finishes an opponent, so it keeps its place ahead
        // of the human whatever order is set next.
        for (const int slot : opponents)
            EXPECT_THAT(ListenToLap(game, slot), IsEmpty());
        game.PutInOrder({0, 1, 2});
        return ListenToLap(game, 0);
    };
    // Speech and jingle depend on the place: the winner gets both, the second a jingle alone and
    // the third nothing.
    EXPECT_THAT(finishBehind({2}), ElementsAre("ZEL_Finish.wav"));
    EXPECT_THAT(finishBehind({1, 2}), IsEmpty());
}

TEST(LapRace, ATournamentRaceScoresOnceHoweverOftenItIsRestarted) {
    TestRace game;
    game.LoadTournamentRace(CAREERDIFFICULTY_ROOKIE);
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.GoAndPark();
        game.Lap(3, 40);
        // The human finishes at 41 and then at 40.5, both times behind the opponent's 40. The
        // faster second try must still announce no track record.
        game.Lap(0, 41 - attempt * 0.5);
        // Opening the menu during the finish must not hold up the overlay.
        game.Race().ShowIngameMenu();
        EXPECT_THAT(AwaitVerdict(game), Not(Contains(StartsWith("ShowNewTrackRecord"))));
        // The second attempt replaces the first instead of adding to it: the race number stays 1,
        // and the points stay 8 and 6 rather than growing to 16 and 12.
        EXPECT_EQ(game.Data.CurrentCareerRace, 1);
        // The opponent in slot 3 is at index 2 and the human is at the back of the list.
        EXPECT_EQ(game.Data.Career_Players[2].Points, 8);
        EXPECT_EQ(game.Data.Career_Players.back().Points, 6);
        game.Restart();
    }
}

TEST(LapRace, TheAutopilotRidesOneToItsEndOnTheKeys) {
    TestRace game;
    game.Load(game.Data.SingleRace, 3);
    game.Data.HitTutorialDone = true;
    game.Race().StartRace();
    game.Run("autopilot on\nuntil HUD_CutsceneFinished 45");
    // Each checkpoint that was counted for the human was also shown, and none was shown twice.
    EXPECT_THAT(game.Shown.Calls, Contains("ShowCheckpoint").Times(game.Human().CheckCount));
    EXPECT_EQ(game.ActiveRace().WinCount, 1);
    EXPECT_EQ(game.ActiveRace().GetCurrentTrackScore("1"), game.Human().TrackTime);
    EXPECT_THAT(game.Host.GetSnapshot().Meshes,
                Contains(Field(&Runtime::MeshView::Kind, Runtime::MeshKind::CheckpointMarker)).Times(1));
}

TEST(TimeAttack, RollsUpToTheLineAndJudgesTheRunByTheRecord) {
    TestRace game;
    game.Load(game.Data.TimeAttack);
    game.Race().StartRace();
    game.Frames(1);
    EXPECT_NEAR(game.Human().Car->GetSpeed(), 400, 5) << "set rolling in the step after the intro";
    // With the frame above this makes 179, one short of the three seconds before go.
    game.Frames(178);
    EXPECT_FALSE(game.Race().RaceTimer);
    game.Frames(1);
    EXPECT_TRUE(game.Race().RaceTimer) << "go, three seconds after the intro";
    EXPECT_THAT(game.Shown.Calls, IsSupersetOf({"HideLapRecord", "HideLapCount", "HideRank"}));
    EXPECT_EQ(game.Shown.TimeSmall, "No lap-record");
    EXPECT_GT(game.Human().Car->GetSpeed(), 200);
    game.Run("autopilot on\nuntil HUD_CutsceneFinished 40");
    const std::string record = FormatTime(*game.Human().TrackTime);
    EXPECT_THAT(std::vector(game.Shown.Calls.end() - 3, game.Shown.Calls.end()),
                ElementsAre("SetTitle", "SetSubTitle " + game.Engine.Translate("Place0_Message"),
                            "ShowNewTrackRecord -:--:-- " + record));

    game.Restart();
    game.Go();
    EXPECT_EQ(game.Shown.TimeSmall, record);
    // The clock is set by hand, and an update of zero seconds then redraws it without adding time:
    // 72.25 seconds read as 1:12.250.
    game.Race().RaceTimer = 72.25;
    game.Race().Update(0);
    EXPECT_EQ(game.Shown.TimeBig, "1:12.250");
    EXPECT_TRUE(game.Lap(0, 99));
    game.Frames(1);
    EXPECT_THAT(game.Sounds(), IsEmpty()) << "no lap speech and no jingle";
    // One frame has gone by since the finish, for the sounds, so it is taken off the wait.
    EXPECT_THAT(AwaitVerdict(game, 1),
                ElementsAre("HideHUD", "SetTitle No new track record!", "SetSubTitle You can do better than this!"));

    TestGame next({.Saves = game.Saves});
    // The slower second run leaves the record of the first in place, and a time attack counts no
    // wins even when it sets a record.
    EXPECT_EQ(next.Data.TimeAttack.GetActiveRace().LapScores.back().VisualScore, record);
    EXPECT_EQ(next.Data.TimeAttack.GetWinCount(), 0);
}

TEST(Finish, SavesTheWinAndTheRecordsAtTheLineInOneWrite) {
    const auto lap = [](TestRace& game) {
        // The order is set before the lap because the saved place comes from the last sort.
        game.PutInOrder({0});
        game.Lap(0, 47.5);
    };
    const struct {
        const char* Name;
        // A pointer to the member lets the same row find its mode in the registry of the second
        // game.
        GameMode ModeRegistry::*Mode;
        std::function<void(TestRace&)> Load;
        std::function<void(TestRace&)> Finish;
        int Wins;
    } finishes[] = {
        {"single race", &ModeRegistry::SingleRace, [](TestRace& game) { game.Load(game.Data.SingleRace); }, lap, 1},
        {"tournament race", &ModeRegistry::SingleRace,
         [](TestRace& game) { game.LoadTournamentRace(CAREERDIFFICULTY_ROOKIE); }, lap, 1},
        {"knock-out", &ModeRegistry::KnockOut, [](TestRace& game) { game.Load(game.Data.KnockOut, 1); },
         [](TestRace& game) {
             game.PutInOrder({0, 1});
             Pass(game, 0, 4);
         },
         0},
        {"time attack", &ModeRegistry::TimeAttack, [](TestRace& game) { game.Load(game.Data.TimeAttack); }, lap, 0},
    };
    for (const auto& finish : finishes) {
        SCOPED_TRACE(finish.Name);
        TestRace game;
        finish.Load(game);
        game.GoAndPark();
        const std::string raceName = game.ActiveRace().Name;
        // Counting starts after the race is under way, so writes made while loading are left out.
        SaveCounter saves(game.Saves->Path, std::string(ProgressFileName));
        finish.Finish(game);
        // The race is left before its overlay.
        game.Frames(100);
        ASSERT_EQ(game.Overlay(), "");
        EXPECT_EQ(saves.Take(), 1);

        TestGame next({.Saves = game.Saves});
        const Mission& race = *(next.Data.*finish.Mode).ActiveChapter->FindRace(raceName);
        EXPECT_EQ(race.WinCount, finish.Wins);
        EXPECT_EQ(race.LapScores.size(), 1u);
    }
}

TEST(Finish, AnEqualTimeSetsNoRecordOnceTheRecordsAreReadBack) {
    // The race timer sums sixtieths, and falls just short of the thousandth that is shown and kept.
    double time = 0;
    for (int tick = 0; tick < 2910; ++tick)
        time += 1.0 / TicksPerSecond;
    // The case rests on this: 2910 sixtieths are 48.5 on paper, but the sum of doubles is not.
    ASSERT_NE(time, 48.5);

    // Both games share this folder, so the second one starts with the record that the first has
    // saved.
    const TestSetup oneSaveFolder;
    for (const bool again : {false, true}) {
        TestRace game(oneSaveFolder);
        game.Load(game.Data.SingleRace);
        game.GoAndPark();
        // Equal at the thousandth, though not below it.
        game.Lap(0, again ? time - 0.0001 : time);
        EXPECT_EQ(Value(game.Shown.Calls, Contains(StartsWith("ShowLapRecord"))), !again);
        EXPECT_EQ(Value(AwaitVerdict(game), Contains(StartsWith("ShowNewTrackRecord"))), !again);
    }
}

TEST(KnockOut, RoundsCostTheLastRiderItsPlaceUntilOneIsLeft) {
    TestRace game;
    game.Load(game.Data.KnockOut, 2);
    game.GoAndPark();
    game.PutInOrder({0, 1, 2});
    // A lap does not end a knock-out, whose rounds are closed by checkpoint passes.
    EXPECT_FALSE(game.Lap(0, 30));
    game.Events.HUD_Checkpoint(game.Host.World.ScriptCar("KorvaneCar01", 0));

    // The leader closes the round, which leaves the last two level.
    Pass(game, 1, 5);
    Pass(game, 0, 1);
    EXPECT_THAT(game.Shown.TakeCalls(), ElementsAre("ShowCheckpoint", "ShowLapRecord 0:30.000", "SetLapCountSimple 1"));
    Pass(game, 2, 6);
    EXPECT_THAT(game.Shown.TakeCalls(),
                ElementsAre("SetLapCountSimple 2", "ShowKnockedOutMessage " + game.Rider(2).Name));
    EXPECT_TRUE(game.Rider(2).Character->IsRagdoll());

    // A rider who is out can still close a round, which credits nobody.
    Pass(game, 2, 4);
    EXPECT_THAT(game.Shown.Calls, IsEmpty());
    Pass(game, 1, 4);
    EXPECT_EQ(game.Race().GetPlayerCount(), 2);
    Pass(game, 1, 4);
    // The round closed by the rider who is out was counted without being shown, so the numbers go
    // on with 4 instead of 3.
    EXPECT_THAT(game.Shown.TakeCalls(),
                ElementsAre("SetLapCountSimple 4", "SetLapCountSimple 5", "HideHUD background"));
    game.Frames(60);
    EXPECT_THAT(game.Shown.TakeCalls(), ElementsAre("ShowScreenFlash", "ShowPhotoMessage")) << "the usual caption";
    // Sixty frames of the photo were stepped above, which leaves 180 until the overlay.
    EXPECT_THAT(AwaitVerdict(game, 60),
                ElementsAre("HideHUD", "SetTitle", "SetSubTitle " + game.Engine.Translate("Place0_message")));
    // The riders are listed in the order in which they went out, with the winner at the end.
    EXPECT_THAT(game.Race().Players, ElementsAre(&game.Rider(2), &game.Rider(1), &game.Human()));

    TestGame next({.Saves = game.Saves});
    EXPECT_EQ(next.Data.KnockOut.GetActiveRace().LapScores.size(), 1u);
    EXPECT_EQ(next.Data.KnockOut.GetWinCount(), 0);
}

TEST(KnockOut, EndsOnceWhenTheHumanIsOut) {
    TestRace game;
    game.Load(game.Data.KnockOut, 2);
    game.GoAndPark();
    game.PutInOrder({1, 2, 0});
    Pass(game, 2, 6);
    // These passes would close further rounds, but the race is over and nobody else may be knocked
    // out.
    Pass(game, 2, 20);
    EXPECT_EQ(game.CountPrinted("knocked out!"), 1);
    game.Run("until HUD_CutsceneFinished 5");
    // The caption for a lost race is one of three, so the test accepts any of them, but exactly
    // one.
    std::vector<std::string> failures;
    for (const char* number : {"1", "2", "3"})
        failures.push_back("ShowPhotoMessage " + game.Engine.Translate(std::string("hud_photo_fail") + number));
    EXPECT_THAT(game.Shown.Calls, Contains(StartsWith("ShowPhotoMessage")).Times(1));
    EXPECT_THAT(game.Shown.Calls, Contains(AnyOfArray(failures)));
    EXPECT_EQ(game.Shown.Calls.back(), "SetSubTitle Human player is knocked out and lost the game");
}

TEST(KnockOut, IsDecidedOnTheTrack) {
    TestRace game;
    game.Load(game.Data.KnockOut, 1);
    game.Data.HitTutorialDone = true;
    game.Race().StartRace();
    game.Run("autopilot on\nuntil HUD_CutsceneFinished 45");
    EXPECT_EQ(game.CountPrinted("Number 1 knocked out!"), 1);
}

} // namespace
} // namespace Korvane::Testing
