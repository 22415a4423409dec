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

    EXPECT_EQ(data.FindCar("KorvaneCar06")->Suspension, 6);
    EXPECT_EQ(data.FindCar("KorvaneCar06")->GetTuning(0)->Name, "pc.xml");
    EXPECT_EQ(data.FindCar("KorvaneCar13"), nullptr);
    EXPECT_EQ(data.KorvaneCar.GetCar(-1), nullptr);
    EXPECT_EQ(data.KorvaneCar.GetCar(12), nullptr);
    EXPECT_EQ(data.FindCharacter("Player09")->Name, "Characters\\Player02");
    EXPECT_EQ(data.FindCharacter("Player09")->SkinIndex, 1);
}

TEST(Catalogue, OnlyANewVehicleJoinsAClassAndIsAnnounced) {
    Car prototype("Prototype");
    TestGame game;
    CarClass& vehicles = game.Data.KorvaneCar;
    EXPECT_EQ(vehicles.AddCar(nullptr), nullptr);
    EXPECT_EQ(vehicles.AddCar(vehicles.GetCar(3)), nullptr);
    EXPECT_EQ(vehicles.AddCar(&prototype), &prototype);
    EXPECT_EQ(prototype.CarClass, &vehicles);
    EXPECT_THAT(game.Data.UnlockPopups, testing::ElementsAre(UnlockNotice(&prototype)));
}

TEST(Catalogue, EverythingHasAnEnglishText) {
    TestGame game;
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
    race.AddLapScore({.Score = 60});
    data.SingleRace.Win(0, 0, false);
    race.AddLapScore({.Score = 50});
    car->DriveCount = 5;

    game.Run("ScriptRefresh");
    EXPECT_EQ(data.KorvaneCar.GetCar(4), car);
    EXPECT_EQ(data.Characters[9], rider);
    EXPECT_EQ(&data.SingleRace.GetActiveRace(), &race);
    EXPECT_EQ(data.CareerRaces[4].Race, &race);
    EXPECT_EQ(&data.SingleRace.Configuration->Opponents.Selection, &opponents);
    EXPECT_EQ(race.WinCount, 1);
    EXPECT_EQ(race.LapScores.size(), 1u) << "what was saved, once";
    EXPECT_EQ(car->DriveCount, 0);
    EXPECT_TRUE(data.UnlockPopups.empty());
}

} // namespace
} // namespace Korvane
