/*
 * Holds the layout of the progress file against a copy of it written out by hand. Reference builds
 * the expected bytes with Fields, without using the game's writer, and PlayTheReferenceState
 * brings a game to the state those bytes describe. One test compares what the game saves with
 * them; the other loads them, checks the values and saves again. The two functions describe the
 * same state and must be changed together, as must the Put functions when the layout changes.
 */
#include "Logic/Game/Progress/ProgressFile.h"
#include "Support/TestGame.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace Korvane {
namespace {

using Testing::TestGame;

/// Fields one after the other, little-endian: an int in four bytes, a real in eight, a truth value in one and a text
/// as its length in four bytes and then its bytes.
class Fields {
public:
    // Goes through an unsigned type of the same width, so -1 becomes four bytes of ff. Each call
    // returns the object, which lets a record be written as one chain in the order of the file.
    Fields& Int(std::int32_t value) { return Put(static_cast<std::uint32_t>(value), 4); }
    Fields& Float(double value) { return Put(std::bit_cast<std::uint64_t>(value), 8); }
    Fields& Bool(bool value) { return Put(value ? 1 : 0, 1); }
    Fields& Text(std::string_view text) {
        // "Bike" takes eight bytes: 04 00 00 00 and then its four letters.
        Int(static_cast<std::int32_t>(text.size()));
        Bytes += text;
        return *this;
    }

    std::string Bytes;

private:
    Fields& Put(std::uint64_t value, int size) {
        // The lowest byte goes first whatever the machine's own order, so 7 in four bytes is 07 00
        // 00 00.
        for (int byte = 0; byte < size; ++byte)
            Bytes += static_cast<char>(value >> (8 * byte) & 0xff);
        return *this;
    }
};

/// What the reader passes over, as the writer puts it. A record's name is read, but written empty.
struct Skipped {
    // The defaults are the values the game writes. Other values may stand in a file that is read,
    // and the next save replaces them with these.
    bool Reserved = true;
    int EarlyCareerRace = 2;
    int ChapterCount = 1;
    std::string RecordName;
};

/// One time entry, with its seconds as a real (a lap) or as whole seconds (a finish).
struct Time {
    double Seconds;
    std::string Shown;
};

struct RaceRecords {
    int Wins = 0;
    int Losses = 0;
    // Stands for a race in which no place has been reached yet, as in a fresh game.
    int BestPlace = 99;
    std::vector<Time> Laps;
    std::vector<Time> Finishes;
};

void PutTime(Fields& file, const Time& time, bool whole, const Skipped& skipped) {
    file.Text(skipped.RecordName).Int(0).Text("Bike");
    // A finish loses its fraction here, so 2:10.200 is stored as 130 and the text beside it
    // carries the rest.
    if (whole)
        file.Int(static_cast<int>(time.Seconds));
    else
        file.Float(time.Seconds);
    file.Text(time.Shown);
}

// Puts the standing, then the one list of laps, then a list of finishes for each lap count. Each
// list starts with its length, even when it is empty.
void PutRace(Fields& file, std::span<const char* const> lapCounts, const RaceRecords& race, const Skipped& skipped) {
    file.Bool(true).Int(race.Wins).Int(race.Losses).Int(race.BestPlace).Float(0).Float(0);
    file.Int(static_cast<int>(race.Laps.size()));
    for (const Time& lap : race.Laps)
        PutTime(file, lap, false, skipped);
    file.Int(static_cast<int>(lapCounts.size()));
    for (const char* lapCount : lapCounts) {
        // Only the last list of each race holds a time here.
        const bool last = lapCount == lapCounts.back();
        file.Text(lapCount).Int(last ? static_cast<int>(race.Finishes.size()) : 0);
        // Both cases give a temporary vector, which the loop keeps alive until it ends.
        for (const Time& finish : last ? race.Finishes : std::vector<Time>{})
            PutTime(file, finish, true, skipped);
    }
}

/// A mode with one chapter of fifteen races, of which the second holds the records given.
void PutMode(Fields& file, std::span<const char* const> lapCounts, const RaceRecords& second, const Skipped& skipped) {
    file.Int(0).Int(0).Int(0).Int(0); // Opponent, lap and difficulty options, which no mode sets; play count.
    file.Int(0).Int(0).Int(3).Int(0); // Physics speed, boost healing, damage 1.00x, time limit.
    file.Int(0).Int(-1);              // No vehicle class, so none selected.
    file.Int(skipped.ChapterCount).Int(15);
    // Index 1 is Race2-3 in the single race mode and Race2-1 in the knock-out mode, the two races
    // that PlayTheReferenceState sets records in.
    for (int race = 0; race < 15; ++race)
        PutRace(file, lapCounts, race == 1 ? second : RaceRecords{}, skipped);
}

void PutRider(Fields& file, const char* name, const char* car, int skin, const char* model, int modelSkin, int points,
              bool human, int id) {
    file.Text(name).Text(car).Int(skin).Text(model).Int(modelSkin).Int(points).Bool(human).Int(id).Int(0);
}

/// The state that `PlayTheReferenceState` leaves, written from the layout of the file.
std::string Reference(const Skipped& skipped = {}) {
    Fields file;
    // The version that the game writes.
    file.Int(3);
    file.Int(12);
    for (const char* id :
         {"KorvaneCar01", "KorvaneCar02", "KorvaneCar03", "KorvaneCar04", "KorvaneCar05", "KorvaneCar06",
          "KorvaneCar07", "KorvaneCar08", "KorvaneCar09", "KorvaneCar10", "KorvaneCar11", "KorvaneCar12"})
        file.Text(id).Int(0).Bool(true);
    for (int copy = 0; copy < 16; ++copy) {
        file.Int(16);
        for (int rider = 0; rider < 16; ++rider)
            file.Int(0).Bool(true);
    }
    // The steering choice and the finished tutorial, with a skipped field after each.
    file.Int(2).Bool(skipped.Reserved).Bool(true).Int(skipped.EarlyCareerRace);

    constexpr const char* OneLap[] = {"1"};
    constexpr const char* KnockOutLaps[] = {"1", "2", "3", "4", "5", "6", "7", "999"};
    const RaceRecords won = {.Wins = 1,
                             .Losses = 1,
                             .BestPlace = 2,
                             .Laps = {{62.0, "1:02.000"}, {58.5, "0:58.500"}},
                             .Finishes = {{130, "2:10.200"}}};
    const RaceRecords knockedOut = {.Finishes = {{301, "5:01.250"}}};
    // Five modes follow each other without names, so their order alone tells them apart. The first
    // two hold the records.
    PutMode(file, OneLap, won, skipped);
    PutMode(file, KnockOutLaps, knockedOut, skipped);
    PutMode(file, OneLap, {}, skipped);
    PutMode(file, KnockOutLaps, {}, skipped);
    PutMode(file, OneLap, {}, skipped);

    // Positions counted from 0, the rider before the vehicle.
    file.Int(12).Int(8); // Player13 and KorvaneCar09.

    // Two races run, the Dirt tournament and its seven races. The race to go on with comes from
    // here and not from the early copy above.
    file.Int(2).Int(2).Int(7);
    // The best place in each tournament, where 0 stands for none. The 1 belongs to the entry at
    // index 2.
    file.Int(0).Int(0).Int(1).Int(0);
    file.Int(8);
    // Places are worth 8, 6, 4, 3, 2, 1, 0 and 0 points. Ada comes fourth and then first, 3 + 8 =
    // 11; Cy comes second and then third, 6 + 4 = 10; the human wins and then comes last, 8 + 0 =
    // 8.
    PutRider(file, "Ada", "KorvaneCar01", 1, "Characters\\Player01", 0, 11, false, 1);
    PutRider(file, "Bo", "KorvaneCar02", 1, "Characters\\Player02", 1, 7, false, 2);
    PutRider(file, "Cy", "KorvaneCar03", 1, "Characters\\Player03", 2, 10, false, 3);
    PutRider(file, "Di", "KorvaneCar04", 1, "Characters\\Player04", 3, 3, false, 4);
    PutRider(file, "Ed", "KorvaneCar05", 1, "Characters\\Player05", 4, 6, false, 5);
    PutRider(file, "Fe", "KorvaneCar11", 1, "Characters\\Player06", 5, 1, false, 6);
    PutRider(file, "Gu", "KorvaneCar12", 1, "Characters\\Player07", 6, 2, false, 7);
    PutRider(file, "Player 1", "KorvaneCar01", 0, "Characters\\Player01", 0, 8, true, 8);
    return file.Bytes;
}

/// Some records in two modes, choices of vehicle, rider and steering, and a Dirt tournament two races in.
void PlayTheReferenceState(GameData& data) {
    Mission& race = *data.SingleRace.ActiveChapter->FindRace("Race2-3");
    // Win counts for the active race, so Race2-3 has to be chosen before the two calls below.
    data.SingleRace.ActiveChapter->ActiveRace = &race;
    race.AddLapScore({.Car = "Bike", .Score = 62.0, .VisualScore = "1:02.000"});
    race.AddLapScore({.Car = "Bike", .Score = 58.5, .VisualScore = "0:58.500"});
    race.AddTrackScore({.Car = "Bike", .Score = 130.2, .VisualScore = "2:10.200"}, "1");
    data.SingleRace.Win(2, 0, false);
    // Sixth place adds a loss and leaves the best place at 2.
    data.SingleRace.Win(5, 0, false);
    data.KnockOut.ActiveChapter->FindRace("Race2-1")->AddTrackScore(
        {.Car = "Bike", .Score = 301.25, .VisualScore = "5:01.250"}, "999");

    data.SelectedCar = data.FindCar("KorvaneCar09");
    data.SelectedCharacter = data.Characters[12];
    data.ActiveControls = SteeringControls::OnScreenButtons;
    data.HitTutorialDone = true;
    data.Career_HighestPos[2] = 1;

    // Has to come before the riders are named, since it fills the slots that the loop below
    // overwrites.
    data.StartCareer(CAREERDIFFICULTY_DIRT);
    // The draw is the roster's; here each slot gets a rider of its own.
    const char* names[] = {"Ada", "Bo", "Cy", "Di", "Ed", "Fe", "Gu"};
    const char* cars[] = {"KorvaneCar01", "KorvaneCar02", "KorvaneCar03", "KorvaneCar04",
                          "KorvaneCar05", "KorvaneCar11", "KorvaneCar12"};
    for (int slot = 0; slot < 7; ++slot) {
        CareerPlayer& rider = data.Career_Players.at(slot);
        rider.Name = names[slot];
        rider.Car = cars[slot];
        rider.Character = "Characters\\Player0" + std::to_string(slot + 1);
        rider.CharacterSkin = slot;
    }
    data.EndCareerRace(std::array{8, 3, 5, 1, 7, 2, 6, 4});
    // The last call saves too, so the file holds the state after both races without a separate
    // write.
    data.EndCareerRace(std::array{1, 2, 3, 4, 5, 6, 7, 8});
}

testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
    // Stops at the end of the shorter text, so if one is merely longer, the position given is the
    // length of the other. A short message replaces the two binary strings that a plain comparison
    // would print.
    const auto [differs, _] = std::ranges::mismatch(actual, expected);
    if (actual == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the " << actual.size() << " bytes differ from the " << expected.size()
                                       << " expected from byte " << differs - actual.begin() << " on";
}

TEST(ProgressReference, TheWriterLaysOutEveryFieldAsTheFormatGivesIt) {
    TestGame game;
    PlayTheReferenceState(game.Data);
    EXPECT_TRUE(SameBytes(game.Saves->Read(ProgressFileName), Reference()));
}

TEST(ProgressReference, TheReferenceReadsBackWhateverTheFieldsThatAreSkippedHold) {
    for (const Skipped& skipped :
         {Skipped{}, Skipped{.Reserved = false, .EarlyCareerRace = 6, .ChapterCount = 4, .RecordName = "Someone"}}) {
        Testing::TestSetup setup;
        setup.Saves->Write(ProgressFileName, Reference(skipped));
        TestGame game(setup);
        GameData& data = game.Data;

        const Mission& race = *data.SingleRace.ActiveChapter->FindRace("Race2-3");
        EXPECT_EQ(std::tuple(race.WinCount, race.LoseCount, race.HighestPos), std::tuple(1, 1, 2));
        EXPECT_EQ(race.LapScores.back().Score, 58.5);
        EXPECT_EQ(data.KnockOut.ActiveChapter->FindRace("Race2-1")->TrackScores.back().Scores.at(0).VisualScore,
                  "5:01.250");
        EXPECT_EQ(data.SelectedCar, data.FindCar("KorvaneCar09"));
        EXPECT_EQ(data.SelectedCharacter, data.Characters[12]);
        EXPECT_EQ(data.ActiveControls, SteeringControls::OnScreenButtons);
        EXPECT_TRUE(data.HitTutorialDone);
        EXPECT_EQ(std::tuple(data.CurrentCareerRace, data.CurrentCareerDifficulty, data.CurrentCareerMaxRaceCount),
                  std::tuple(2, CAREERDIFFICULTY_DIRT, std::optional(7)));
        EXPECT_EQ(data.Career_HighestPos[2], 1);
        EXPECT_EQ(data.Career_Players.at(2).Name, "Cy");
        EXPECT_EQ(data.Career_Players.at(2).Points, 10);

        data.WriteGameSettings();
        // Compared with the default reference in both cases: the values passed over are not
        // carried into the new file, and the record names come out empty.
        EXPECT_TRUE(SameBytes(game.Saves->Read(ProgressFileName), Reference())) << skipped.RecordName;
    }
}

} // namespace
} // namespace Korvane
