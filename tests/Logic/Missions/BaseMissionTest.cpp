/*
 * Drives whole races through a TestRace, which loads a mode, steps it frame by frame and gives
 * back the overlay calls, sounds and settings that result. The cases go from the countdown over
 * pauses, the grid, ghost recording and opponent speeds to restarts and the end views. Order
 * matters in them: a race is loaded, then started, then stepped, and TakeCalls empties the log so
 * that the next check sees only newer calls. The sorting of riders is tested without a game, on
 * bare RacePlayer objects.
 */
#include "Logic/Missions/RubberBand.h"
#include "Support/TestRace.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

using namespace testing;

TEST(BaseMission, TheCountdownTakesThreeSecondsAndNobodyMovesBeforeGo) {
    TestRace game;
    game.Load(game.Data.SingleRace, 2, 3);
    EXPECT_EQ(game.Overlay(), "HUD_CutsceneBars");
    EXPECT_EQ(game.Rider(1).Car->GetVolume(), 0);

    game.Race().StartRace();
    EXPECT_EQ(game.Overlay(), "");
    EXPECT_EQ(game.Rider(1).Car->GetVolume(), 1);
    EXPECT_THAT(game.Shown.TakeCalls(),
                ElementsAre("ShowCountdown 3", "ShowLapCount", "SetLapCount 1/3",
                            "SetLapRecord " + game.Engine.Translate("hud_nolaprecord"), "ShowRank"));
    for (const char* step : {"2", "1", "countdown_go"}) {
        // Each step is checked from both sides: after 59 frames nothing has changed, and the 60th
        // brings the next word. Three steps of 60 make 180 frames, which is three seconds of
        // sixtieths.
        game.Frames(59);
        // A lap reported before go is refused, as the race timer has no value yet.
        EXPECT_FALSE(game.Events.HUD_Lap(&game.Human()));
        EXPECT_THAT(game.Shown.Calls, IsEmpty());
        EXPECT_EQ(game.Race().RaceTimer, std::nullopt);
        EXPECT_LT(game.Human().Car->GetSpeed() + game.Rider(1).Car->GetSpeed(), 1);
        game.Frames(1);
        EXPECT_THAT(game.Shown.TakeCalls(), ElementsAre("ShowCountdown " + game.Engine.Translate(step)));
        if (std::string_view(step) == "countdown_go")
            EXPECT_THAT(game.Sounds(), ElementsAre(Speech("Start")));
        else
            EXPECT_THAT(game.Sounds(), IsEmpty());
    }
    // The frame that says go already counts for the clock, so 59 more make 60 ticks and the
    // display reads exactly one second.
    game.Frames(59);
    EXPECT_EQ(game.Shown.TimeBig, "0:01.000");
    EXPECT_GT(game.Human().Car->GetSpeed(), 50);
    EXPECT_GT(game.Rider(1).Car->GetSpeed(), 50);
}

TEST(BaseMission, PausesStopTheClockAndOpenOnlyOverARunningRace) {
    TestRace game;
    game.Load(game.Data.SingleRace);
    // The race is loaded but not started, so the key opens nothing.
    game.Run("tap QVK_ESCAPE");
    EXPECT_EQ(game.Screen(), "");

    game.GoAndPark();
    for (const auto& [key, overlay] : {std::pair{"QVK_ESCAPE", "InGameMenu"}, {"QVK_H", "HelpMenu"}}) {
        game.Run(std::string("tap ") + key);
        const auto stopped = game.Race().RaceTimer;
        // A second Escape must neither close the overlay nor swap it for another, and the clock
        // must stand still meanwhile.
        game.Run("tap QVK_ESCAPE");
        EXPECT_EQ(game.Screen(), overlay);
        EXPECT_EQ(game.Race().RaceTimer, stopped);
        game.Race().HideIngameMenu();
        game.Frames(1);
        // These are optionals, and an empty one is less than any value, so this also fails if the
        // pause had cleared the timer.
        EXPECT_GT(game.Race().RaceTimer, stopped);
    }
    game.Host.Input.SetFocus(false);
    EXPECT_EQ(game.Screen(), "InGameMenu");
}

TEST(BaseMission, AnOpponentWithoutAGhostOrAPlaceIsLeftOut) {
    TestRace game;
    // Slot 8 gets a ghost but has no place on the grid, and slot 9 has neither.
    game.Saves->Write("Replays/test_9.ghost1", *game.Host.Files.All.Read("Replays/test_8.ghost1"));
    game.Load(game.Data.SingleRace, 9);
    // Nine opponents and the human ask for slots 0 to 9. Files and places count from 1, so slot 7
    // stands on "Player 8" and slot 8 would need "Player 9". Eight riders remain, in slots 0 to 7.
    EXPECT_EQ(game.Race().GetPlayerCount(), 8);
    EXPECT_EQ(game.Race().GetPlayerCar(7)->GetPos(), game.Host.World.GetScriptMatrix("Player 8")->Translation);
    // A slot past the end of the list, or a negative one, gives a null pointer.
    EXPECT_EQ(game.Race().GetPlayerRef(8), nullptr);
    EXPECT_EQ(game.Race().GetPlayerCar(-1), nullptr);
}

TEST(BaseMission, AnOpponentWithoutAGhostMissesTheRaceAndTheNextRacesFromItsOwnPlace) {
    TestRace game;
    // A copy of the test track on which only the third place has its ghost.
    game.Saves->Write("Tracks/Copy.xml", *game.Host.Files.All.Read("Tracks/test.xml"));
    for (const char* run : {"1", "2"})
        game.Saves->Write(std::string("Replays/Copy_3.ghost") + run,
                          *game.Host.Files.All.Read(std::string("Replays/test_3.ghost") + run));
    game.Load(game.Data.SingleRace, 2, 1, "Copy");
    // This has to stop the test on failure, because the next line indexes the second rider.
    ASSERT_EQ(game.Race().GetPlayerCount(), 2);
    const RacePlayer& racing = *game.Race().Players[1];
    // List index and ID differ here: the rider at index 1 keeps ID 2, and with it the place
    // "Player 3" and the ghost files numbered 3.
    EXPECT_EQ(racing.ID, 2);
    EXPECT_EQ(racing.Car->GetPos(), game.Host.World.GetScriptMatrix("Player 3")->Translation);

    // It rides the ghost of its own place, as it does on the track that has them all.
    TestRace whole;
    whole.Load(whole.Data.SingleRace, 2);
    // Both games take the same steps, so the two positions can be compared after 120 frames.
    for (TestRace* race : {&game, &whole}) {
        race->Go();
        race->Frames(120);
    }
    EXPECT_GT(racing.Car->GetSpeed(), 50);
    EXPECT_LT(racing.Car->GetPos().DistanceTo(whole.Rider(2).Car->GetPos()), 1);
}

TEST(BaseMission, RecordsAGhostForAnOpponentsSlotOnly) {
    TestRace game;
    // The variable counts from 1, so 3 means slot 2. The human starts on that opponent's place,
    // and its lap writes the ghost file numbered 3.
    game.Run("var RecordPlayer 3");
    game.Load(game.Data.SingleRace, 2, 3);
    EXPECT_LT(game.Human().Car->GetPos().DistanceTo(game.Rider(2).Car->GetPos()), 1);
    game.Go();
    game.Frames(30);
    game.Events.HUD_Lap(&game.Human());
    EXPECT_NE(game.Saves->Read("Replays/test_3.ghost1"), "");

    // With two opponents only 2 and 3 are valid: 1 is the human, 4 is past the last rider and
    // "many" is no number. Each is reported once and leaves recording off.
    for (const std::string nobody : {"1", "4", "many"}) {
        game.Run("var RecordPlayer " + nobody);
        game.Restart();
        EXPECT_EQ(game.CountPrinted("RecordPlayer " + nobody + " names no opponent"), 1);
        EXPECT_EQ(game.Human().RecordFileName, std::nullopt);
    }
}

TEST(BaseMission, TheRubberBandSlowsThoseAheadAndHurriesThoseBehind) {
    TestRace game;
    game.Load(game.Data.SingleRace, 2);
    // "fast" is no number, so the minimum stays at its default of 0.8, while the maximum becomes
    // 2.
    game.Run("var AISpeedMultiplierMin fast\nvar AISpeedMultiplierMax 2");
    game.Race().StartRace();
    game.Frames(5);
    // The multipliers do not move while the riders are still in this early part of the countdown.
    EXPECT_EQ(game.Rider(1).SpeedMult, 1);

    // Rider 2 is ahead of the human and rider 1 behind, so one is slowed and the other hurried.
    game.PutInOrder({2, 0, 1});
    game.Frames(1);
    EXPECT_EQ(game.Shown.Rank, "2/3");
    // The target is the overall speed times the minimum, 0.8 * 0.8 = 0.64, or times the maximum,
    // 0.8 * 2 = 1.6. One frame covers a twentieth of the way from 1, which gives 0.982 and 1.03.
    EXPECT_NEAR(game.Rider(2).SpeedMult, 1 + (0.64 - 1) * 0.05, 1e-6);
    EXPECT_NEAR(game.Rider(1).SpeedMult, 1 + (1.6 - 1) * 0.05, 1e-6);

    game.LoadTournamentRace(CAREERDIFFICULTY_LEGEND);
    EXPECT_THAT(RubberBand::Read(game.Host.Settings), FieldsAre(0.85, 1, 1.4, 3));
    // The tournament's speeds must not carry over, so loading another race has to bring the
    // defaults back.
    game.Load(game.Data.SingleRace);
    EXPECT_THAT(RubberBand::Read(game.Host.Settings), FieldsAre(0.8, 0.8, 1.2, 3));
}

TEST(TournamentMission, EachTierHasItsOwnNumberOfRacesAndOpponentSpeeds) {
    // Each row of values below follows the order of these names, since the inner loop pairs them
    // by index.
    constexpr const char* Speeds[] = {"AIOveralSpeedMultiplier", "AISpeedMultiplierMin", "AISpeedMultiplierMax",
                                      "AISpeedMultiplierSwitchSpeed"};
    const struct {
        int Tier;
        int Races;
        std::array<double, std::size(Speeds)> Values;
    } tiers[] = {
        {CAREERDIFFICULTY_ROOKIE, 5, {0.85, 0.6, 1, 3}},
        {CAREERDIFFICULTY_DIRT, 7, {0.85, 0.8, 1.1, 3}},
        {CAREERDIFFICULTY_MASTER, 9, {0.9, 0.9, 1.2, 3}},
        {CAREERDIFFICULTY_LEGEND, 11, {0.85, 1, 1.4, 3}},
        {0, 5, {0.8, 0.8, 1.2, 3}}, // Any other tier rides with the speeds of every other race.
    };
    TestRace game;
    for (const auto& test : tiers) {
        SCOPED_TRACE(test.Tier);
        game.LoadTournamentRace(static_cast<CareerDifficulty>(test.Tier));
        EXPECT_EQ(game.Data.CurrentCareerMaxRaceCount, test.Races);
        for (std::size_t speed = 0; speed < std::size(Speeds); ++speed)
            EXPECT_EQ(game.Host.Settings.GetNumber(Speeds[speed]), test.Values[speed]) << Speeds[speed];
    }
    // Just the row with tier 0 falls back to the defaults, so five loads print the notice once.
    EXPECT_EQ(game.CountPrinted("^1 GEEN DIFFICULTY INGESTELD! STANDAARDWAARDEN OVERGENOMEN"), 1);
}

TEST(BaseMission, ARestartAtAnyPhaseLeavesNothingOfTheOldRace) {
    TestRace game;
    game.Data.HitTutorialDone = true;
    game.Load(game.Data.SingleRace, 2);
    // Threads and input listeners are counted together, because a race that is torn down badly
    // could leave either behind.
    const auto liveCounts = [&] { return std::pair(game.Engine.ThreadCount(), game.Host.Input.ListenerCount()); };
    const auto fresh = liveCounts();
    const std::string opponent = game.Rider(1).Name;
    // The phases are the countdown, a running race with a fallen opponent, and the finish photo,
    // 70 frames after the human's lap.
    const std::function<void()> phases[] = {
        [&] { game.Race().StartRace(); },
        [&] {
            game.Go();
            game.Frames(125);
            game.Race().Fall(game.Rider(1).Car);
            game.Race().SpawnHumanDetector(game.Human());
        },
        [&] {
            game.Go();
            game.Lap(0, 10);
            game.Frames(70);
        },
    };
    for (const auto& reach : phases) {
        reach();
        // Sharing the old mission keeps it alive past the restart, so that late laps can still be
        // sent to it. The human is fetched before the restart too, as Human() gives the new one
        // afterwards.
        const auto oldRace = game.Game.Racing.ActiveMission.Share();
        RacePlayer& oldHuman = game.Human();
        game.Restart();
        EXPECT_EQ(liveCounts(), fresh);
        EXPECT_EQ(game.Greyness(), 0);
        EXPECT_EQ(game.Rider(1).Name, opponent);
        EXPECT_FALSE(oldRace->AsRace()->Lap(&oldHuman));
        EXPECT_FALSE(game.Events.HUD_Lap(&oldHuman));
    }
    // Four seconds are longer than a countdown, so a leftover thread of an old race would have
    // shown something by now.
    game.Frames(240);
    EXPECT_EQ(game.Overlay(), "HUD_CutsceneBars");
    EXPECT_THAT(game.Shown.Calls, IsEmpty());
}

TEST(BaseMission, TheOtherEndViewsEndTheRaceAtOnce) {
    TestRace game;
    game.Load(game.Data.SingleRace);
    // No lap is ridden here, so the finish time is set by hand.
    game.Human().TrackTime = 30;
    game.Race().StartDynamicCam(game.Human(), false);
    game.Frames(1);
    EXPECT_EQ(game.Setting("modelerp"), "0.005");
    EXPECT_EQ(game.Overlay(), "HUD_CutsceneBars");
    game.Game.Racing.StopEndRaceCamera();
    game.Frames(121);
    EXPECT_EQ(game.Setting("modelerp"), "10000");

    game.Human().TrackTime = 20;
    game.Race().StartFinishCam(game.Human());
    // The view started above made 30 seconds the record, so 20 beats it. The call names the old
    // record first and the new time second.
    EXPECT_THAT(game.Shown.Calls, Contains("ShowNewTrackRecord 0:30.000 0:20.000"));
}

TEST(RaceOrder, FinishedThenLivingThenFarthestAndEqualsStayPut) {
    std::array<RacePlayer, 7> riders;
    riders[0].Finished = riders[1].Finished = true;
    riders[0].TrackTime = 50;
    riders[1].TrackTime = 51;
    // Rider 1 has more checkpoints than rider 0 but finished later, and rider 6 has as many as
    // rider 2 but is dead, so neither may move up.
    riders[1].CheckCount = riders[2].CheckCount = riders[6].CheckCount = 9;
    riders[2].CheckDist = riders[4].CheckDist = riders[5].CheckDist = 80;
    riders[6].Dead = true;
    RiderList order;
    // The riders go in out of order, with 4 before 5. These two are equal in everything, so only a
    // stable sort is sure to keep them that way. Rider 3 must pass both, as a smaller CheckDist is
    // better.
    for (const int index : {6, 4, 5, 3, 2, 1, 0})
        order.push_back(&riders[index]);
    SortIntoRaceOrder(order);
    for (std::size_t place = 0; place < riders.size(); ++place)
        EXPECT_EQ(order[place], &riders[place]) << place;

    // Places count from 0. Rider 5 now has more laps than rider 0, which makes rider 0 second
    // although the list still has it first.
    riders[5].LapCount = 2;
    EXPECT_EQ(GetRealPlace(order, riders[0]), 1);

    // IDs 1 and 2 come in rising order, then rider 1 with its default ID, and the human goes last.
    riders[0].Human = true;
    riders[4].ID = 1;
    riders[3].ID = 2;
    order = {&riders[0], &riders[1], &riders[3], &riders[4]};
    std::ranges::sort(order, IDSortingFunction);
    EXPECT_THAT(order, ElementsAre(&riders[4], &riders[3], &riders[1], &riders[0]));
}

} // namespace
} // namespace Korvane::Testing
