/*
 * Drives the game modes through wins, losses, times and unlocks, and checks both the state in
 * memory and what reaches the progress file. The fixture plays in one game; Reload starts a second
 * one on the same saves, so whatever it shows was written by the first. Places count from 0, so 3
 * is fourth place, the last that wins. A win saves by itself, while a loss waits in memory for the
 * next save.
 */
#include "Runtime/Files/FileName.h"
#include "Support/Each.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane {
namespace {

using Testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;

// Starts each test with a fresh game whose single race mode stands at its first race. GoogleTest
// builds a new fixture per test, so nothing that one test changes reaches another.
class GameModes : public testing::Test {
protected:
    /// The game as the progress file brings it back.
    std::unique_ptr<Testing::TestGame> Reload() const {
        return std::make_unique<Testing::TestGame>(Testing::TestSetup{.Saves = Game.Saves});
    }
    /// The first race's wins, losses and best place in the progress file.
    std::tuple<int, int, int> SavedFirstRace() const {
        const auto saved = Reload();
        const Mission& race = *saved->Data.SingleRace.ActiveChapter->FindRace(First.Name);
        return {race.WinCount, race.LoseCount, race.HighestPos};
    }

    // The references below point into Game, so it has to be declared first: members are
    // initialised in the order of declaration. First stays bound to the first race even after a
    // test makes another one active.
    Testing::TestGame Game;
    GameData& Data = Game.Data;
    GameMode& Single = Data.SingleRace;
    Mission& First = Single.GetActiveRace();
    Mission& Second = *Single.ActiveChapter->FindRace("Race2-3");
};

// Matches a time by its seconds alone and compares them exactly, so user, vehicle and text may
// differ.
auto Timed(double seconds) {
    return Field(&HighScore::Score, seconds);
}

TEST_F(GameModes, EachPlayableModeRacesFifteenTracksInItsOwnOrderWithItsListsOfTimes) {
    // Both orders take the Race1 tracks in the same sequence and differ in the Race2 tracks
    // between them. Race1-6 is in neither, which makes it usable as an unknown name further down.
    const std::vector<std::string> singleRaces{"Race1-5", "Race2-3", "Race1-4", "Race2-4", "Race1-3",
                                               "Race2-6", "Race1-2", "Race2-1", "Race1-1", "Race2-7",
                                               "Race1-7", "Race2-2", "Race1-8", "Race2-5", "Race1-9"};
    const std::vector<std::string> alternating{"Race1-5", "Race2-1", "Race1-4", "Race2-2", "Race1-3",
                                               "Race2-3", "Race1-2", "Race2-4", "Race1-1", "Race2-5",
                                               "Race1-7", "Race2-6", "Race1-8", "Race2-7", "Race1-9"};
    const struct {
        GameMode& Mode;
        const std::vector<std::string>& Races;
        std::vector<std::string> LapCounts;
    } modes[] = {
        {Single, singleRaces, {"1"}},
        {Data.KnockOut, alternating, {"1", "2", "3", "4", "5", "6", "7", "999"}},
        {Data.TimeAttack, alternating, {"1"}},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.Mode.Name);
        ASSERT_EQ(mode.Mode.Chapters.size(), 1u);
        const Chapter& chapter = mode.Mode.Chapters.front();
        EXPECT_EQ(chapter.Name, "Race_Chapter1");
        EXPECT_THAT(Each(chapter.Races, &Mission::Name), ElementsAreArray(mode.Races));
        EXPECT_EQ(chapter.ActiveRace, &chapter.Races.front());
        for (const Mission& race : chapter.Races)
            EXPECT_THAT(Each(race.TrackScores, &TrackScore::LapCount), ElementsAreArray(mode.LapCounts)) << race.Name;
    }
}

TEST_F(GameModes, FourthPlaceWinsUnlocksAndSavesWhileFifthOnlyCounts) {
    int losses = 0;
    First.Lose = [&] { ++losses; };
    Second.Available = false;
    // Place 4 is fifth, so this counts as a loss and calls Lose. It still sets the best place,
    // since 4 is better than the initial 99, and the score of 7 stays the highest after the later
    // win with 2.
    EXPECT_FALSE(Single.Win(4, 7, false));
    EXPECT_EQ(std::tuple(First.WinCount, First.LoseCount, First.HighestPos, losses), std::tuple(0, 1, 4, 1));
    EXPECT_FALSE(Second.Available);
    // The loss wrote nothing, so a new game still sees the initial values.
    EXPECT_EQ(SavedFirstRace(), std::tuple(0, 0, 99));

    EXPECT_TRUE(Single.Win(3, 2, false));
    EXPECT_EQ(std::tuple(First.WinCount, First.LoseCount, First.HighestPos, losses), std::tuple(1, 1, 3, 1));
    EXPECT_EQ(First.HighestScore, 7);
    EXPECT_TRUE(Second.Available);
    // The save made by the win carries the earlier loss along.
    EXPECT_EQ(SavedFirstRace(), std::tuple(1, 1, 3));

    // Second was opened by the win before, so this one must leave the list of notices at one
    // entry.
    Single.Win(0, 0, false);
    EXPECT_THAT(Data.UnlockPopups, ElementsAre(UnlockNotice(&Second))) << "an open race is not announced again";
}

TEST_F(GameModes, ATestWinIsNotCountedAndAQuickStartUnlocksNothing) {
    Second.Available = false;
    Game.Engine.Demo = true;
    // With Demo set, the win is counted and saved, but the next race stays locked.
    Single.Win(1, 0, false);
    EXPECT_FALSE(Second.Available);
    EXPECT_EQ(SavedFirstRace(), std::tuple(1, 0, 1));

    Game.Engine.Demo = false;
    // With the last argument true, the win opens the next race and improves the best place from 1
    // to 0, while the win count stays at 1. The better place is saved as well.
    Single.Win(0, 0, true);
    EXPECT_TRUE(Second.Available);
    EXPECT_EQ(std::tuple(First.WinCount, First.HighestPos), std::tuple(1, 0));
    EXPECT_EQ(SavedFirstRace(), std::tuple(1, 0, 0));
}

TEST_F(GameModes, TheModeIsWonAtEveryWinOnceEachRaceIs) {
    int modeWins = 0;
    Single.Won = [&] { ++modeWins; };
    for (Mission& race : Single.ActiveChapter->Races) {
        // Checked before each win, so the mode must still be open with fourteen of the fifteen
        // races won; the fifteenth calls Won for the first time.
        EXPECT_EQ(modeWins, 0);
        Single.ActiveChapter->ActiveRace = &race;
        Single.Win(0, 0, false);
    }
    // A sixteenth win, in a race already won, calls Won again. It raises the total to 16 and
    // leaves the number of different races won at 15.
    Single.Win(0, 0, false);
    EXPECT_EQ(std::tuple(modeWins, Single.GetWinCount(), Single.GetUniqueWinCount()), std::tuple(2, 16, 15));
    EXPECT_EQ(Single.ActiveChapter->GetProgress(), 1);
}

TEST_F(GameModes, OnlyAFasterTimeIsARecord) {
    // The second 58.5 only equals the best time, so it is no record, yet it is kept in both lists.
    for (const auto& [seconds, record] : {std::pair(62.0, true), {58.5, true}, {60.1, false}, {58.5, false}}) {
        EXPECT_EQ(First.AddLapScore({.Score = seconds}), record) << seconds;
        EXPECT_EQ(First.AddTrackScore({.Score = seconds}, "1"), record) << seconds;
    }
    // The two lists run in opposite directions: laps from the slowest to the quickest, finishes
    // from the quickest to the slowest. Code that wants the best time takes the last lap but the
    // first finish.
    EXPECT_THAT(First.LapScores, ElementsAre(Timed(62), Timed(60.1), Timed(58.5), Timed(58.5)));
    EXPECT_THAT(First.TrackScores[0].Scores, ElementsAre(Timed(58.5), Timed(58.5), Timed(60.1), Timed(62)));

    Mission& knockOut = Data.KnockOut.GetActiveRace();
    knockOut.AddTrackScore({.Score = 90}, "999");
    EXPECT_EQ(knockOut.GetCurrentTrackScore("999"), 90);
    EXPECT_EQ(knockOut.GetCurrentTrackScore("1"), std::nullopt);
    // The multiplayer mode of the same name has races of its own, so the time above must not show
    // up there.
    EXPECT_EQ(Data.FindMPGameMode("KnockOut").GetActiveRace().GetCurrentTrackScore("999"), std::nullopt);
    EXPECT_FALSE(Data.Test.GetActiveRace().AddTrackScore({.Score = 90}, "3")) << "it has no list";
}

TEST_F(GameModes, ATimeKeepsItsUserOnlyWhereUsersHaveNames) {
    struct : UserNames {
        std::string Steam_GetName(int id) const override { return "User " + std::to_string(id); }
    } names;
    // Without a source of names, the given name is stored and survives a later lookup, although
    // the entry has an ID. With one, the name belonging to the ID replaces the given name. An
    // entry without an ID keeps its own. The scores fall from 3 to 1, so the slowest-first list
    // has the entries in the order they were added.
    Data.Steam = nullptr;
    First.AddLapScore({.ID = 4, .Name = "Rider", .Score = 3});
    Data.Steam = &names;
    First.AddLapScore({.ID = 4, .Name = "Rider", .Score = 2});
    First.AddLapScore({.Name = "Guest", .Score = 1});
    EXPECT_EQ(First.LapScores[0].GetName(&names), "Rider");
    EXPECT_EQ(First.LapScores[1].Name, "User 4");
    EXPECT_EQ(First.LapScores[2].Name, "Guest");
}

TEST_F(GameModes, UnknownNamesFallBackOnTheFirst) {
    EXPECT_EQ(Single.FindChapter("None"), Single.GetChapter(0));
    EXPECT_EQ(Single.ActiveChapter->FindRace("Race1-6"), &First);
    EXPECT_EQ(First.GetTrackScores("7"), &First.TrackScores.front());
    EXPECT_EQ(&Data.FindMPGameMode("SingleRace"), Data.MPGameModes[0]);
    Single.UnlockRace("Race1-6");
    // Each fallback leaves one line in the log. The unlock reports a missing race in its own words
    // and opens nothing in its place.
    for (const char* line : {"Race 'Race1-6' not found", "No Trackscore list for 7 in race Race1-5",
                             "SingleRace: trying to unlock non-existing race Race1-6"})
        EXPECT_EQ(Game.CountPrinted(line), 1) << line;
}

TEST_F(GameModes, UnlockAllCreditsEveryRaceOnceAndKeepsTheChoices) {
    // A choice other than the first, so that a loop which moves the active race and does not put
    // it back would be noticed.
    Single.ActiveChapter->ActiveRace = &Second;
    Data.Characters[3]->Available = false;
    Data.UnlockAll();
    for (const GameMode* mode : Data.GameModes)
        EXPECT_EQ(std::pair(mode->GetWinCount(), mode->GetUniqueWinCount()), std::pair(15, 15));
    // The multiplayer modes are left out of the credit.
    EXPECT_EQ(Data.MPGameModes[0]->GetWinCount(), 0);
    EXPECT_TRUE(Data.Characters[3]->Available);
    EXPECT_EQ(&Single.GetActiveRace(), &Second);
    EXPECT_EQ(Data.ActiveGameMode, nullptr);
    EXPECT_TRUE(Data.UnlockPopups.empty());
    EXPECT_EQ(Reload()->Data.SingleRace.GetWinCount(), 15);
}

TEST_F(GameModes, EveryRaceHasItsOwnMenuPicture) {
    for (GameMode* mode : Data.GameModes) {
        mode->LoadTextures();
        for (const Mission& race : mode->ActiveChapter->Races) {
            // The texture goes by its .QVT name, while the file that has to exist on disk is the
            // .png beside it.
            const std::string picture = "Menu\\Images\\Races\\" + race.Name + "_MenuImage.QVT";
            ASSERT_TRUE(race.Texture) << race.Name;
            EXPECT_EQ(race.Texture->Name, picture);
            EXPECT_TRUE(Game.Host.Files.Exists(Runtime::WithExtension(picture, ".png"))) << picture;
        }
    }
}

TEST_F(GameModes, TheLoadingTipIsTheActiveModes) {
    FrameEvents& events = Game.Game.GetFrameEvents();
    EXPECT_EQ(events.GetLoadingText(), "");
    Data.ActiveGameMode = &Data.KnockOut;
    EXPECT_EQ(events.GetLoadingText(), Game.Engine.Translate("LoadingTipsKnockOut"));
}

} // namespace
} // namespace Korvane
