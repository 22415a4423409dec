/*
 * The vehicles, riders, game modes and races that a new game starts with are compared here with
 * tables of expected values. Most tests read GameData directly; the one for the vehicle select
 * opens the screen and measures its bars. Objects are often compared by address, because menus and
 * races point at them and they must remain the same objects even when the components run again.
 */
#include "Runtime/Layout/PlacedItem.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane {
namespace {

using Testing::TestGame;

TEST(Catalogue, StartsWithEverythingOpenAndNothingToAnnounce) {
    TestGame game;
    GameData& data = game.Data;
    ASSERT_EQ(data.KorvaneCar.Cars.size(), 12u);
    ASSERT_EQ(data.Characters.size(), 16u);
    EXPECT_TRUE(std::ranges::all_of(data.KorvaneCar.Cars, &Car::Available));
    EXPECT_TRUE(std::ranges::all_of(data.Characters, &Character::Available));
    for (GameMode* mode :
         {&data.SingleRace, &data.KnockOut, &data.TimeAttack, data.MPGameModes[0], data.MPGameModes[1]})
        EXPECT_EQ(std::ranges::count(mode->ActiveChapter->Races, true, &Mission::Available), 15) << mode->Name;
    EXPECT_TRUE(data.UnlockPopups.empty());
    EXPECT_EQ(data.SelectedCar, nullptr);
    EXPECT_EQ(data.SelectedCharacter, data.FindCharacter("Player01"));
    EXPECT_EQ(game.Saves->Read("Progress.DAT"), "");

    EXPECT_EQ(data.FindCar("KorvaneCar13"), nullptr);
    // With twelve vehicles the valid indices are 0 to 11, so -1 and 12 are the nearest ones
    // outside.
    EXPECT_EQ(data.KorvaneCar.GetCar(-1), nullptr);
    EXPECT_EQ(data.KorvaneCar.GetCar(12), nullptr);
}

TEST(Catalogue, HoldsTheTwelveVehiclesAndSixteenRidersInMenuOrder) {
    struct Vehicle {
        const char* Name;
        int Handling, Acceleration, Speed, Strength, Suspension;
    };
    constexpr Vehicle vehicles[] = {
        {"KorvaneCar01", 5, 3, 3, 5, 5}, {"KorvaneCar02", 3, 3, 4, 5, 5}, {"KorvaneCar03", 4, 5, 3, 2, 2},
        {"KorvaneCar04", 3, 3, 4, 4, 4}, {"KorvaneCar05", 3, 4, 3, 5, 5}, {"KorvaneCar06", 3, 3, 4, 4, 6},
        {"KorvaneCar07", 5, 3, 3, 5, 5}, {"KorvaneCar08", 3, 3, 4, 5, 5}, {"KorvaneCar09", 4, 5, 3, 2, 2},
        {"KorvaneCar10", 3, 3, 4, 4, 4}, {"KorvaneCar11", 3, 4, 3, 5, 5}, {"KorvaneCar12", 3, 4, 3, 5, 5},
    };
    // The rider, its model and the skin it wears.
    constexpr std::tuple<const char*, const char*, int> riders[] = {
        {"Player01", "Player01", 0}, {"Player02", "Player01", 1}, {"Player03", "Player01", 2},
        {"Player04", "Player01", 3}, {"Player05", "Player01", 4}, {"Player06", "Player01", 5},
        {"Player07", "Player01", 6}, {"Player08", "Player01", 7}, {"Player09", "Player02", 1},
        {"Player10", "Player03", 1}, {"Player11", "Player04", 1}, {"Player12", "Player05", 1},
        {"Player13", "Player06", 1}, {"Player14", "Player07", 1}, {"Player15", "Player08", 1},
        {"Player16", "Player09", 1},
    };

    TestGame game;
    GameData& data = game.Data;
    ASSERT_EQ(data.KorvaneCar.Cars.size(), std::size(vehicles));
    for (std::size_t index = 0; index < std::size(vehicles); ++index) {
        const Vehicle& expected = vehicles[index];
        const Car& car = *data.KorvaneCar.Cars[index];
        EXPECT_EQ(car.Name, expected.Name);
        // Comparing addresses shows that the lookup by name and the unrestricted list lead to the
        // very object in Cars, not to an equal copy.
        EXPECT_EQ(data.FindCar(expected.Name), &car);
        EXPECT_EQ(data.KorvaneCar.UnrestrictedCars.at(index), &car);
        EXPECT_EQ(
            std::tie(car.Handling, car.Acceleration, car.Speed, car.Strength, car.Suspension),
            std::tie(expected.Handling, expected.Acceleration, expected.Speed, expected.Strength, expected.Suspension))
            << expected.Name;
        // The size is asserted first because the next check reads the first tuning.
        ASSERT_EQ(car.Tunings.size(), 1u) << expected.Name;
        EXPECT_EQ(car.Tunings[0].Title + ' ' + car.Tunings[0].Name, "Default pc.xml") << expected.Name;
    }

    ASSERT_EQ(data.Characters.size(), std::size(riders));
    for (std::size_t index = 0; index < std::size(riders); ++index) {
        const auto& [name, model, skin] = riders[index];
        const Character& rider = *data.Characters[index];
        EXPECT_EQ(data.FindCharacter(name), &rider);
        // Eight riders share the model Player01 and differ only in their skins, 0 to 7. The other
        // eight have a model each and wear skin 1. Title and description follow the model, so the
        // first eight share those too.
        EXPECT_EQ(rider.Name, std::string("Characters\\") + model) << name;
        EXPECT_EQ(rider.Title, std::string(model) + "_name") << name;
        EXPECT_EQ(rider.Description, std::string(model) + "_description") << name;
        EXPECT_EQ(rider.SkinIndex, skin) << name;
        EXPECT_EQ(rider.SkinCount, 8) << name;
    }
}

/// The lengths of the bars that the vehicle select shows now, top first.
std::vector<float> StatBarLengths(const TestGame& game) {
    std::vector<float> lengths;
    for (const Runtime::PlacedItem& item : game.Host.Layouts.GetDrawList()) {
        // Bars are recognised by their item name alone and kept in drawing order, which the caller
        // relies on to match them with its four values.
        if (item.Node->Look.Name == "Slider")
            lengths.push_back(item.Area.GetBounds().Width);
    }
    return lengths;
}

TEST(Catalogue, TheVehicleSelectShowsTopSpeedAccelerationSuspensionAndSteeringOutOfFive) {
    // Speed, acceleration, suspension and handling, as the bars stand from the top.
    constexpr std::pair<const char*, std::array<float, 4>> vehicles[] = {
        {"KorvaneCar01", {3, 3, 5, 5}}, {"KorvaneCar02", {4, 3, 5, 3}}, {"KorvaneCar03", {3, 5, 2, 4}},
        {"KorvaneCar04", {4, 3, 4, 3}}, {"KorvaneCar05", {3, 4, 5, 3}}, {"KorvaneCar06", {4, 3, 6, 3}},
        {"KorvaneCar07", {3, 3, 5, 5}}, {"KorvaneCar08", {4, 3, 5, 3}}, {"KorvaneCar09", {3, 5, 2, 4}},
        {"KorvaneCar10", {4, 3, 4, 3}}, {"KorvaneCar11", {3, 4, 5, 3}}, {"KorvaneCar12", {3, 4, 5, 3}},
    };
    TestGame game;
    game.Data.ActiveGameMode = &game.Data.SingleRace;
    std::vector<std::vector<float>> shown;
    // The length of a full bar is not known beforehand, so the longest bar of all vehicles is
    // taken as five. This works because several values reach five and larger ones are cut: the 6
    // of KorvaneCar06 is drawn as long as a 5. If it were longer, the bars for 5 would measure
    // only 5/6 of full and fail.
    float full = 0;
    for (const auto& [name, stats] : vehicles) {
        game.Data.SelectedCar = game.Data.FindCar(name);
        game.Run("open CarSelect\nwait 1");
        ASSERT_TRUE(game.Shows(game.Engine.Translate(std::string(name) + "_Name"))) << name;
        shown.push_back(StatBarLengths(game));
        full = std::max(full, std::ranges::max(shown.back()));
    }
    // The comparison needs a loop of its own, since the full length is known only after every
    // vehicle has been shown. A value of 3 must then give 3/5 of it.
    for (std::size_t vehicle = 0; vehicle < std::size(vehicles); ++vehicle) {
        const auto& [name, stats] = vehicles[vehicle];
        ASSERT_EQ(shown[vehicle].size(), stats.size()) << name;
        for (std::size_t bar = 0; bar < stats.size(); ++bar)
            EXPECT_NEAR(shown[vehicle][bar], full * std::min(stats[bar], 5.0f) / 5, 0.01) << name << ", bar " << bar;
    }
}

TEST(Catalogue, OnlyANewVehicleJoinsAClassAndIsAnnounced) {
    // The class and the unlock notice keep pointers to this car, so it is declared before the game
    // and outlives it.
    Car prototype("Prototype");
    TestGame game;
    CarClass& vehicles = game.Data.KorvaneCar;
    EXPECT_EQ(vehicles.AddCar(nullptr), nullptr);
    // A vehicle that is already in the class is turned down like a null one, and neither leaves a
    // notice: the list below holds the prototype alone.
    EXPECT_EQ(vehicles.AddCar(vehicles.GetCar(3)), nullptr);
    EXPECT_EQ(vehicles.AddCar(&prototype), &prototype);
    EXPECT_EQ(prototype.CarClass, &vehicles);
    EXPECT_THAT(game.Data.UnlockPopups, testing::ElementsAre(UnlockNotice(&prototype)));
}

TEST(Catalogue, EverythingHasAnEnglishText) {
    TestGame game;
    // An unknown key comes back unchanged, so a result that differs from the key proves that a
    // text exists.
    const auto expectText = [&](const std::string& key) { EXPECT_NE(game.Engine.Translate(key), key); };
    for (const Car* car : game.Data.KorvaneCar.Cars) {
        expectText(car->Title);
        expectText(car->Description);
    }
    for (const Character* rider : game.Data.Characters) {
        expectText(rider->Title);
        expectText(rider->Description);
    }
    for (const GameMode* mode : {&game.Data.SingleRace, &game.Data.KnockOut, &game.Data.TimeAttack, &game.Data.Test}) {
        // Modes and races hold finished texts, not keys, so they are searched for what a key would
        // leave behind: an underscore, or the name LoadingTips.
        EXPECT_THAT(mode->Title + mode->Description + mode->LoadingText,
                    testing::Not(testing::ContainsRegex("_|LoadingTips")));
        for (const Mission& race : mode->ActiveChapter->Races)
            EXPECT_THAT(race.Title + race.Description + race.Welcome, testing::Not(testing::HasSubstr("_")));
    }
}

TEST(Catalogue, ObjectsStayInPlaceWhenTheComponentsRunAgain) {
    TestGame game;
    GameData& data = game.Data;
    Car* car = data.KorvaneCar.GetCar(4);
    Character* rider = data.Characters[9];
    Mission& race = data.SingleRace.GetActiveRace();
    const int& opponents = data.SingleRace.Configuration->Opponents.Selection;
    // The order matters. The win saves the score of 60 together with itself, while the score of 50
    // and the drive count come after that save and must be lost when the components run again.
    race.AddLapScore({.Score = 60});
    data.SingleRace.Win(0, 0, false);
    race.AddLapScore({.Score = 50});
    car->DriveCount = 5;

    game.Run("ScriptRefresh");
    // The pointers and references taken before the refresh must still lead to the live objects,
    // down to the selection inside the configuration.
    EXPECT_EQ(data.KorvaneCar.GetCar(4), car);
    EXPECT_EQ(data.Characters[9], rider);
    EXPECT_EQ(&data.SingleRace.GetActiveRace(), &race);
    EXPECT_EQ(data.CareerRaces[4].Race, &race);
    EXPECT_EQ(&data.SingleRace.Configuration->Opponents.Selection, &opponents);
    EXPECT_EQ(race.WinCount, 1);
    // One score is left, the saved 60. Two would mean that the 50 had survived or that loading had
    // added the 60 to the one already there.
    EXPECT_EQ(race.LapScores.size(), 1u) << "what was saved, once";
    EXPECT_EQ(car->DriveCount, 0);
    EXPECT_TRUE(data.UnlockPopups.empty());
}

} // namespace
} // namespace Korvane
