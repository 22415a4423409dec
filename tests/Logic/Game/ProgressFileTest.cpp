/*
 * Takes the progress file through saving, loading, old versions, damage and files that cannot be
 * read or written. Loading has two stages: ReadProgress checks the whole file through a
 * ProgressReader, and Apply then changes the game, so a refused file leaves the data as it was.
 * Snapshot turns the state into the bytes a save would write, which lets a test compare whole
 * states at once. ForgetProgress brings the game back to its first state between loads, since a
 * test often loads many files into one game.
 */
#include "Logic/Game/Progress/ProgressPieces.h"
#include "Logic/Utils/Formatting.h"
#include "Runtime/Files/FieldFile.h"
#include "Runtime/Files/NativeFileSystem.h"
#include "Support/HandBuiltProgress.h"
#include "Support/PeakMemory.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <climits>
#include <cmath>

namespace Korvane {
namespace {

using Testing::HandBuiltProgress;
using Testing::TestGame;

const std::string FileName(ProgressFileName);

/// Everything that a save would keep.
std::string Snapshot(const GameData& data) {
    std::string bytes;
    // The lambda stands in for the disk: it takes the finished contents and reports whether there
    // were any. The bytes are complete once Close has returned, so they must not be used before.
    Runtime::FieldFile file([&](std::string_view contents) { return !(bytes = contents).empty(); });
    WriteProgress(file, data);
    file.Close();
    return bytes;
}

// Runs the set-up of the named components again, which replaces what was loaded or played with the
// initial state. The order puts the cars, riders and modes before the progress that refers to
// them.
void ForgetProgress(TestGame& game) {
    for (const char* component : {"Cars", "Characters", "GameModes", "CareerRaces", "Progress"})
        game.Engine.Components.Run(component);
}

void Load(TestGame& game, const std::string& bytes) {
    // Done first, so that a value left over from an earlier load cannot pass for one that the new
    // bytes brought.
    ForgetProgress(game);
    game.Saves->Write(FileName, bytes);
    game.Data.ReadGameSettings();
}

/// Without a disk, for thousands of files. False for a damaged one.
bool LoadFromMemory(GameData& data, const std::string& bytes) {
    Runtime::FieldFile file(bytes);
    ProgressReader reader(file);
    try {
        ReadProgress(reader, data);
    } catch (const DamagedProgress&) {
        return false;
    }
    // Reached only when the whole file has been read without a fault. Until here nothing in data
    // has changed, which is why the handler above has nothing to undo.
    reader.Apply();
    return true;
}

TEST(ProgressFile, APlayedInStateSurvivesARestart) {
    TestGame before;
    GameData& played = before.Data;
    Mission& race = played.SingleRace.GetActiveRace();
    // Laps are stored as reals, so all the decimals come back. Finishes are stored as whole
    // seconds with their text, and the text restores the fraction.
    race.AddLapScore({.Name = "Player 1", .Car = "Bike", .Score = 61.23456, .VisualScore = "1:01.235"});
    race.AddTrackScore({.Score = 62.9, .VisualScore = "1:02.900"}, "1");
    // Cut to whole seconds this is 59, but its text says one minute, and the text decides: the
    // time comes back as 60.
    played.KnockOut.GetActiveRace().AddTrackScore({.Score = 59.9996, .VisualScore = "1:00.000"}, "999");
    // A loss at place 5 and then a win at place 1 give one of each and a best place of 1.
    played.SingleRace.Win(5, 0, false);
    played.SingleRace.Win(1, 0, false);
    played.MPGameModes[1]->ActiveTimeLimit = 4;
    played.SelectedCar = played.FindCar("KorvaneCar09");
    played.SelectedCharacter = played.Characters[12];
    played.ActiveControls = SteeringControls::OnScreenButtons;
    played.HitTutorialDone = true;
    played.StartCareer(CAREERDIFFICULTY_MASTER);
    // The IDs in the order of finishing. ID 8 is the human in slot 7, and second place is worth 6
    // points. This call also saves, so the next game finds everything set above.
    played.EndCareerRace(std::array{2, 8, 1});

    // Another seed, so that a rival's name cannot match merely because both games drew the same
    // roster.
    TestGame after({.Saves = before.Saves, .Options = {.Seed = 2}});
    GameData& data = after.Data;
    Mission& resumed = data.SingleRace.GetActiveRace();
    EXPECT_EQ(std::tuple(resumed.WinCount, resumed.LoseCount, resumed.HighestPos), std::tuple(1, 1, 1));
    EXPECT_EQ(resumed.LapScores.at(0).Score, 61.23456);
    // 62.5 beats 62.9 but would not beat 62, so this fails if the fraction is lost on the way.
    EXPECT_TRUE(resumed.AddTrackScore({.Score = 62.5}, "1")) << "the record is 62.9, not 62";
    EXPECT_EQ(data.KnockOut.GetActiveRace().GetCurrentTrackScore("999"), 60);
    EXPECT_EQ(data.MPGameModes[1]->ActiveTimeLimit, 4);
    EXPECT_EQ(data.SelectedCar, data.FindCar("KorvaneCar09"));
    EXPECT_EQ(data.SelectedCharacter, data.Characters[12]);
    EXPECT_EQ(data.ActiveControls, SteeringControls::OnScreenButtons);
    EXPECT_TRUE(data.HitTutorialDone);
    EXPECT_EQ(std::pair(data.CurrentCareerRace, data.CurrentCareerMaxRaceCount.value()), std::pair(1, 9));
    EXPECT_EQ(data.Career_Players.at(1).Name, played.Career_Players[1].Name);
    EXPECT_EQ(data.Career_Players.at(7).Points, 6);
}

TEST(ProgressFile, TheLargestValuesThatAGameReachesAreReadBack) {
    TestGame before;
    GameData& played = before.Data;
    Mission& longest = played.KnockOut.GetActiveRace();
    longest.AddTrackScore({.Score = 1e9, .VisualScore = FormatTime(1e9)}, "999");
    played.KnockOut.Win(7, 0, false); // Last of eight.
    // Set after Win, because that call adds a loss of its own and would push the count past the
    // largest one allowed.
    longest.WinCount = longest.LoseCount = ProgressReader::MaxCount;
    played.SelectedCar = played.FindCar("KorvaneCar12");
    played.SelectedCharacter = played.Characters.at(15);

    // A Legend tournament of eleven races, each won by the human ahead of the others in the order of their IDs.
    played.StartCareer(CAREERDIFFICULTY_LEGEND);
    played.Career_Players.front().CharacterSkin = 7; // The last of a rider's eight.
    for (int race = 0; race < 11; ++race) {
        played.ActivateCareerRace();
        played.SingleRace.Win(0, 0, false);
        played.EndCareerRace(std::array{8, 1, 2, 3, 4, 5, 6, 7});
    }

    TestGame after({.Saves = before.Saves});
    GameData& data = after.Data;
    EXPECT_EQ(after.CountPrinted("damaged"), 0);
    // A finished tournament is stored as race 11 of 11, so the reader has to accept a next race
    // equal to the number of races.
    EXPECT_EQ(std::pair(data.CurrentCareerRace, data.CurrentCareerMaxRaceCount), std::pair(11, std::optional(11)));
    // The human wins each race for 8 points and ID 1 comes second for 6, so eleven races give 88
    // and 66, the largest totals these two places can reach.
    EXPECT_EQ(data.Career_Players.at(7).Points, 8 * 11);
    EXPECT_EQ(data.Career_Players.at(0).Points, 6 * 11);
    EXPECT_EQ(data.Career_Players.at(0).CharacterSkin, 7);
    Mission& race = data.KnockOut.GetActiveRace();
    EXPECT_EQ(std::tuple(race.WinCount, race.LoseCount, race.HighestPos),
              std::tuple(ProgressReader::MaxCount, ProgressReader::MaxCount, 7));
    EXPECT_NE(race.GetCurrentTrackScore("999"), std::nullopt);
    EXPECT_EQ(data.SelectedCar, data.FindCar("KorvaneCar12"));
    EXPECT_EQ(data.SelectedCharacter, data.Characters[15]);
}

/// A career of `laps` laps, half on one track and half on another, and `finishes` finish times.
void RaceACareer(GameData& data, int laps, int finishes) {
    Mission& first = data.SingleRace.GetActiveRace();
    Mission& second = data.TimeAttack.GetActiveRace();
    for (int lap = 0; lap < laps; ++lap) {
        // Even laps go to the first race and odd ones to the second. 49,000 laps take the time
        // from 100 s down to 51.001 s, so it stays positive.
        const double seconds = 100 - lap * 1e-3; // Each a little quicker, as a player gets.
        // As short as an entry can be in the file, to fill it as far as a count can claim.
        (lap % 2 ? second : first).AddLapScore({.Score = seconds});
    }
    for (int finish = 0; finish < finishes; ++finish)
        data.KnockOut.GetActiveRace().AddTrackScore({.Score = 300.0 + finish, .VisualScore = "5:00.000"}, "3");
}

TEST(ProgressFile, EveryLapOfTheLongestCareerIsReadBackAndOnlyAFileFarPastOneIsRefused) {
    constexpr int Finishes = 1000;
    // 49,000 laps and 1,000 finishes make exactly the 50,000 times that a file may hold in all its
    // lists together.
    constexpr int MostLaps = 50'000 - Finishes;
    TestGame before;
    RaceACareer(before.Data, MostLaps, Finishes);
    before.Data.WriteGameSettings();
    TestGame after({.Saves = before.Saves});
    EXPECT_EQ(after.CountPrinted("damaged"), 0);
    const std::vector<HighScore>& laps = after.Data.SingleRace.GetActiveRace().LapScores;
    ASSERT_EQ(laps.size(), MostLaps / 2);
    EXPECT_EQ(after.Data.TimeAttack.GetActiveRace().LapScores.size(), MostLaps / 2);
    EXPECT_TRUE(std::ranges::is_sorted(laps, std::greater(), &HighScore::Score)) << "slowest first";
    // The first race has the even laps, the last of which is number 48,998, so its best time is
    // 100 - 48.998 = 51.002 s.
    EXPECT_EQ(std::pair(laps.front().Score, laps.back().Score), std::pair(100.0, 100 - (MostLaps - 2) * 1e-3));
    EXPECT_EQ(after.CountPrinted("Adding lap score"), MostLaps);
    EXPECT_EQ(after.Data.KnockOut.GetActiveRace().GetTrackScores("3")->Scores.size(), Finishes);

    // One more lap makes 50,001 times. The whole file is then set aside, rather than cut down to
    // the limit.
    RaceACareer(before.Data, 1, 0);
    before.Data.WriteGameSettings();
    TestGame refused({.Saves = before.Saves});
    EXPECT_EQ(refused.CountPrinted("Progress.DAT is damaged (more than 50000 lap and finish times) and has been kept "
                                   "as Progress.DAT.damaged"),
              1);
    EXPECT_TRUE(refused.Data.SingleRace.GetActiveRace().LapScores.empty());
}

TEST(ProgressFile, ACountPastWhatTheFileCanHoldIsRefusedBeforeAnyOfItIsRead) {
    TestGame game;
    const std::string fresh = Snapshot(game.Data);
    // The first list of laps, at the end of the first race's standing, claims far more than the million that follow.
    const std::string lapsOfTheFirstRace = HandBuiltProgress(3, {{"laps", 99'000'000}});
    // 99,000,000 is 0x05E69EC0, here with its lowest byte first. Searching for the count finds the
    // list without knowing the size of the fields before it.
    const std::size_t listAt = lapsOfTheFirstRace.find(std::string_view("\xc0\x9e\xe6\x05", 4));
    ASSERT_NE(listAt, std::string::npos);
    std::string bytes = lapsOfTheFirstRace.substr(0, listAt + 4);
    // An empty name, ID 0, no vehicle, 60 s and no text.
    const std::string lap = std::string(12, '\0') + std::string("\0\0\0\0\0\0\x4e\x40", 8) + std::string(4, '\0');
    for (int entry = 0; entry < 1'000'000; ++entry)
        bytes += lap;

    bool read = true;
    // The million laps take 24 MB, while the claimed 99 million would need over 2 GB. Growth of no
    // more than the file and 8 MB shows that neither the claim nor the laps present were given
    // memory.
    const std::size_t memory = Testing::PeakMemoryGrowth([&] { read = LoadFromMemory(game.Data, bytes); });
    EXPECT_FALSE(read);
    EXPECT_LT(memory, bytes.size() + (std::size_t{8} << 20)) << "beyond the reader's copy of the file";
    EXPECT_TRUE(Snapshot(game.Data) == fresh);

    // 40,000 is below the limit of 50,000, so here the count has to be held against the bytes that
    // are left: at 24 bytes a lap it needs 960,000, and 24 are there.
    Load(game, lapsOfTheFirstRace.substr(0, listAt) + std::string("\x40\x9c\0\0", 4) + lap);
    EXPECT_EQ(game.CountPrinted("is damaged (impossible number of times)"), 1) << "40,000 laps claimed, one there";
}

TEST(ProgressFile, EveryVersionLoads) {
    TestGame game;
    GameData& data = game.Data;
    // Version 2 brings the damage setting and the selected rider, version 3 the number of
    // opponents. For an older file the game keeps its own values: 3 for the damage, the first
    // rider and no opponents.
    for (const int version : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(version);
        Load(game, HandBuiltProgress(version));
        ASSERT_EQ(game.CountPrinted("damaged"), 0);
        GameMode& mode = data.TimeAttack;
        EXPECT_EQ(mode.ActiveAICount, version >= 3 ? 4 : 0);
        EXPECT_EQ(mode.ActiveDamageMultiplier, version >= 2 ? 5 : 3);
        EXPECT_EQ(data.SelectedCharacter, data.Characters[version >= 2 ? 6 : 0]);

        EXPECT_EQ(data.KorvaneCar.GetCar(0)->Name, "KorvaneCar05");
        // The file puts KorvaneCar05 first, so the load changes the order of the vehicles but must
        // neither lose nor repeat one.
        EXPECT_TRUE(std::ranges::is_permutation(data.KorvaneCar.Cars, data.KorvaneCar.UnrestrictedCars));
        EXPECT_EQ(std::pair(data.SelectedCar->Name, data.SelectedCar->DriveCount),
                  std::pair(std::string("KorvaneCar01"), 12));
        EXPECT_EQ(data.Characters[0]->PlayCount, 16);
        EXPECT_EQ(std::tuple(mode.ActiveLapCount, mode.ActiveAIDifficulty, mode.PlayCount), std::tuple(3, 2, 3));
        EXPECT_EQ(mode.GetSelectedCar()->Name, "KorvaneCar05");
        EXPECT_EQ(mode.GetSelectedSkin(), 2);
        EXPECT_EQ(mode.GetSelectedTuning()->Title, "Default");
        EXPECT_EQ(std::pair(mode.GetWinCount(), mode.GetLoseCount()), std::pair(13, 20));
        EXPECT_EQ(data.MPGameModes[0]->GetWinCount(), 14);
        EXPECT_EQ(data.CurrentCareerRace, 3);
        EXPECT_THAT(data.Career_HighestPos, testing::ElementsAre(std::nullopt, 2, std::nullopt, std::nullopt));
        EXPECT_TRUE(data.SelectedCar->Available && data.Characters[0]->Available && mode.GetActiveRace().Available);

        const std::string loaded = Snapshot(data);
        // Load clears the state first, so an equal snapshot shows that the written bytes alone
        // hold everything that came from the older file.
        Load(game, loaded);
        EXPECT_TRUE(Snapshot(data) == loaded) << "the writer and the reader agree";
    }
}

TEST(ProgressFile, GapsAreFilledSensibly) {
    TestGame game;
    // The text is missing, is not a time, or disagrees with the stored seconds, as 1:01.900 does
    // with 62. In these cases the whole seconds are used without a fraction.
    for (const char* text : {"", "fast", "1:01.900", "9:02.900", "1:nan"}) {
        Load(game, HandBuiltProgress(3, {{"finish text", text}}));
        EXPECT_EQ(game.Data.SingleRace.GetActiveRace().GetCurrentTrackScore("1"), 62) << text;
    }
    Load(game, HandBuiltProgress(3, {{"selected vehicle", -1}, {"selected rider", -1}}));
    EXPECT_EQ(game.Data.SelectedCar, game.Data.KorvaneCar.GetCar(0)) << "the running tournament needs one";
    EXPECT_EQ(game.Data.SelectedCharacter, game.Data.Characters[0]);

    // With no races there is no tournament to run, so the missing selection may stay empty.
    Load(game, HandBuiltProgress(3, {{"selected vehicle", -1}, {"race count", 0}}));
    EXPECT_EQ(game.Data.SelectedCar, nullptr);
    EXPECT_EQ(game.Data.CurrentCareerMaxRaceCount, std::nullopt);
}

TEST(ProgressFile, ADamagedFileChangesNothingAndIsKept) {
    // Each entry changes one field of an otherwise good file. Many of the values lie just past the
    // last good one: 13 vehicles where there are 12, rider 16 where the last is 15, skin 8 where
    // the last is 7.
    const std::pair<std::string, Testing::ProgressField> faults[] = {
        {"vehicles", 13},
        {"vehicle", "Tractor"},
        {"vehicle", "KorvaneCar01"},
        {"riders", 17},
        {"controls", 3},
        {"damage", 6},
        {"class", 1},
        {"painted vehicle", "Tractor"},
        {"selected class", 1},
        {"races", 16},
        {"wins", -1},
        {"wins", INT_MAX},
        {"laps", 99'000'000},
        {"lap", std::nan("")},
        {"lap", HUGE_VAL},
        {"lap text", std::string(256, '9')},
        {"finish", -1},
        {"selected rider", 16},
        {"selected vehicle", 12},
        {"next race", 8},
        {"next race", -1},
        {"tier", 5},
        {"race count", 12},
        {"best place", -1},
        {"field", 0},
        {"field", 7},
        {"rival's vehicle", "Tractor"},
        {"rival's paint", 9},
        {"rival's model", "..\\Player01"},
        {"rival's skin", 8},
        {"points", INT_MAX},
        {"rival is human", true},
        {"rival's ID", 2},
        {"rival's ID", 0},
    };
    TestGame game;
    const std::string fresh = Snapshot(game.Data);
    for (int count = 0; const auto& fault : faults) {
        SCOPED_TRACE(fault.first);
        const std::string damaged = HandBuiltProgress(3, {fault});
        game.Saves->Write(FileName, damaged);
        game.Log.clear();
        // Called without ForgetProgress, so that a fault which slipped through would show as a
        // changed state. An assertion stops the loop there, because later rounds compare with the
        // same fresh state.
        game.Data.ReadGameSettings();
        EXPECT_THAT(game.Log, testing::ElementsAre("reading", testing::HasSubstr("is damaged")));
        ASSERT_TRUE(Snapshot(game.Data) == fresh);
        ++count;
        // Earlier copies are not overwritten: the first fault goes to Progress.DAT.damaged, the
        // second to Progress.DAT.damaged2, and so on.
        EXPECT_TRUE(game.Saves->Read(FileName + ".damaged" + (count > 1 ? std::to_string(count) : "")) == damaged);
    }
    game.Data.WriteGameSettings();
    EXPECT_TRUE(game.Saves->Read(FileName) == fresh);
}

TEST(ProgressFile, AFileThatCannotBeReadStaysAsItIsAndIsNotTakenForAFirstStart) {
    Testing::TestSetup setup;
    const auto path = setup.Saves->Path / FileName;
    // Opening a FIFO to read waits until something opens it to write, so the game has to notice
    // the kind of file beforehand or this test would hang. It is made before the game, which reads
    // its progress while starting.
    mkfifo(path.c_str(), 0600);
    TestGame game(setup);
    game.Data.SingleRace.Win(0, 0, false);

    game.Data.SingleRace.Win(0, 0, false);

    EXPECT_EQ(game.CountPrinted("cannot be read"), 1);
    EXPECT_EQ(game.CountPrinted("Progress.DAT cannot be read (it is not a plain file) and is left as it is, so the "
                                "progress of this run will not be kept"),
              1);
    EXPECT_EQ(game.CountPrinted("Could not save"), 0) << "said once, at the start";
    EXPECT_TRUE(std::filesystem::is_fifo(path)) << "the win saved nothing over it";
    EXPECT_FALSE(std::filesystem::exists(setup.Saves->Path / "Progress.DAT.damaged"));
}

TEST(ProgressFile, AFileTooLargeToBeOneIsSetAsideAsDamaged) {
    Testing::TestSetup setup;
    setup.Saves->Write(FileName, HandBuiltProgress(3));
    // Growing the file fills it with zeros, one byte past the limit. The good contents at its
    // start must not be enough to have it accepted.
    std::filesystem::resize_file(setup.Saves->Path / FileName, Runtime::NativeFileSystem::LargestFile + 1);
    TestGame game(setup);
    EXPECT_EQ(game.CountPrinted("Progress.DAT cannot be read (it is larger than 64 MB) and has been kept as "
                                "Progress.DAT.damaged"),
              1);
    // The large file has been moved away, so saving works again, unlike with a file that is left
    // in its place.
    game.Data.WriteGameSettings();
    EXPECT_TRUE(game.Saves->Read(FileName) == Snapshot(game.Data));
}

TEST(ProgressFile, NoCutAndNoChangedByteDoesHarm) {
    TestGame game({.Target = Platform::IOS});
    const std::string good = HandBuiltProgress(3);
    const std::string fresh = Snapshot(game.Data);
    // Tries each shorter length from the empty file up to one byte missing. The state is compared
    // once afterwards, which is enough because a change by one of the cuts would remain.
    for (std::size_t length = 0; length < good.size(); ++length)
        ASSERT_FALSE(LoadFromMemory(game.Data, good.substr(0, length))) << length;
    ASSERT_TRUE(Snapshot(game.Data) == fresh);

    // A fixed seed, so that a failing round can be repeated.
    RandomSource random(7);
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
        std::string bytes = good;
        for (int left = random.Between(1, 4); left > 0; --left)
            bytes[random.Index(bytes.size())] = static_cast<char>(random.Between(0, 255));
        if (LoadFromMemory(game.Data, bytes)) {
            ++accepted;
            const std::string saved = Snapshot(game.Data);
            // Clears the state before the saved bytes are read, and again afterwards so that the
            // next round starts fresh. A refused file needs neither, since it changes nothing.
            ForgetProgress(game);
            ASSERT_TRUE(LoadFromMemory(game.Data, saved)) << "what was accepted can be saved again, round " << round;
            ForgetProgress(game);
        }
    }
    // Without an accepted file the saving and reading back above would never have run.
    EXPECT_GT(accepted, 0);
}

TEST(ProgressFile, AFailedSaveIsReportedAndTheNextTriesAgain) {
    TestGame game;
    const auto obstacle = game.Saves->Path / FileName;
    // A directory that is not empty cannot be replaced by a file. It is made after the game has
    // started, so reading the progress is not affected.
    std::filesystem::create_directories(obstacle / "in the way");
    game.Data.WriteGameSettings();
    EXPECT_EQ(game.CountPrinted("Could not save"), 1);

    std::filesystem::remove_all(obstacle);
    game.Data.WriteGameSettings();
    // Still one: the count covers the whole run, so the second save added no report.
    EXPECT_EQ(game.CountPrinted("Could not save"), 1);
    EXPECT_TRUE(game.Saves->Read(FileName) == Snapshot(game.Data));
}

} // namespace
} // namespace Korvane
