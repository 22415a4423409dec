/*
 * Turns the player's choice into the data of a race, loads the track and builds the mission on it.
 * StartRace finds the mode's driver by name; the driver's first function fills the RaceData and
 * its second makes the mission. StartRaceCareer goes round that table, because a tournament brings
 * its own riders. StartCareerRace closes the menus, activates the next tournament race and passes
 * it to StartRaceCareer.
 */
#include "Logic/GameModes/GameModeDriver.h"

#include "Logic/Game/GameData.h"
#include "Logic/Menu/Menus.h"
#include "Logic/Missions/KnockOutMission.h"
#include "Logic/Missions/LapMission.h"
#include "Logic/Missions/TestMission.h"
#include "Logic/Missions/TimeAttackMission.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

// Knock-out races use this in place of any lap count in the request.
constexpr int EndlessLapCount = 999;
constexpr int TestLapCount = 3;
constexpr int RaceModeOpponents = 5;
// With 5 opponents this leaves slots 1 and 2 to motorbikes and gives slots 3 to 5 to quads.
constexpr int RaceModeQuads = 3;

struct DifficultyMults {
    double Behind;
    double First;
};

/// Low, medium and high.
constexpr std::array<DifficultyMults, 3> Difficulties{{{0.1, 1.1}, {0.5, 2}, {0.9, 2.9}}};
constexpr int MediumDifficulty = 1;

void SetDifficulty(RaceData& race, int difficulty) {
    // A difficulty outside 0 to 2 counts as medium, which gives the multipliers 0.5 and 2.
    const DifficultyMults& mults = Difficulties[HasIndex(Difficulties, difficulty) ? difficulty : MediumDifficulty];
    race.DifficultyMultBehind = mults.Behind;
    race.DifficultyMultFirst = mults.First;
}

void DrawOpponents(GameData& data, const GameMode& mode, int count, RaceData& race) {
    data.Engine.Print("AICount = " + std::to_string(count));
    // No number of quads is passed, so the default of two applies.
    race.AI = data.DrawOpponents(mode, count);
}

int GetSingleRaceLapCount(const GameMode& mode, const RaceRequest& request) {
    const ModeOption& option = mode.Configuration->LapCount;
    // Selections count from 1 and options from 0, hence the subtraction. An option that is not a
    // number gives one lap. The argument of value_or is evaluated even when the request has a lap
    // count, so the mode needs its configuration either way.
    return request.LapCount.value_or(ToInteger(option.GetOption(option.Selection - 1)).value_or(1));
}

RaceData DescribeHuman(GameData& data, const RaceRequest& request) {
    return {.CareerRace = data.CurrentCareerRace,
            .Car = request.Car,
            .Character = request.Character,
            .CharacterSkin = request.CharacterSkin,
            .CarType = data.FindCar(request.Car)};
}

RaceData DescribeSingleRace(GameData& data, const GameMode& mode, const RaceRequest& request) {
    RaceData race = DescribeHuman(data, request);
    race.LapCount = GetSingleRaceLapCount(mode, request);
    SetDifficulty(race, request.Difficulty.value_or(MediumDifficulty));
    DrawOpponents(data, mode, request.AICount.value_or(mode.Configuration->Opponents.GetNumber()), race);
    return race;
}

RaceData DescribeKnockOut(GameData& data, const GameMode& mode, const RaceRequest& request) {
    RaceData race = DescribeHuman(data, request);
    race.LapCount = EndlessLapCount;
    SetDifficulty(race, MediumDifficulty);
    DrawOpponents(data, mode, mode.Configuration->Opponents.GetNumber(), race);
    return race;
}

RaceData DescribeTimeAttack(GameData& data, const GameMode& mode, const RaceRequest& request) {
    RaceData race = DescribeHuman(data, request);
    race.LapCount = mode.Configuration->LapCount.GetNumber();
    return race;
}

RaceData DescribeTest(GameData& data, const GameMode&, const RaceRequest& request) {
    // The new request carries over just the vehicle and the rider, so the skin falls back to 0.
    // The model's name is turned into a path here, unlike in the other modes, which receive a
    // path.
    RaceData race = DescribeHuman(data, {.Car = request.Car, .Character = GetModelPath(request.Character)});
    race.LapCount = TestLapCount;
    race.Career = request.Career;
    return race;
}

RaceData DescribeRace(GameData& data, const GameMode& mode, const RaceRequest& request) {
    // The mode builds on the test's data, so it shares the three laps, the career flag and the
    // handling of the model's name, and adds opponents.
    RaceData race = DescribeTest(data, mode, request);
    race.AI = data.DrawOpponents(mode, RaceModeOpponents, RaceModeQuads);
    return race;
}

using MissionMaker = std::shared_ptr<BaseMission> (*)(Races&, const RaceData&);

template <class Kind>
std::shared_ptr<BaseMission> Make(Races& racing, const RaceData& race) {
    // Each mission class gets a function of the same signature, so that the table can hold it as a
    // plain pointer.
    return std::make_shared<Kind>(racing, race);
}

struct GameModeDriver {
    /// A mode's multiplayer copy has its name, and so its driver.
    std::string_view Mode;
    RaceData (*Describe)(GameData&, const GameMode&, const RaceRequest&);
    MissionMaker MakeMission;
};

constexpr GameModeDriver Drivers[] = {
    {"KnockOut", DescribeKnockOut, Make<KnockOutMission>},       {"Race", DescribeRace, Make<TournamentMission>},
    {"SingleRace", DescribeSingleRace, Make<RaceMission>},       {"Test", DescribeTest, Make<TestMission>},
    {"TimeAttack", DescribeTimeAttack, Make<TimeAttackMission>},
};

void LoadTrack(Races& racing, std::string_view track, RaceData race, MissionMaker makeMission) {
    // The mission is made in the callback, once the scene is there. The callback owns the race
    // data, since the caller's copy may be gone by then, but it refers to `racing`, which must
    // still exist.
    racing.Engine.LoadScene(
        track, [&racing, race = std::move(race), makeMission] { racing.ActiveMission = makeMission(racing, race); });
}

} // namespace

void StartRace(Races& racing, const GameMode& mode, const RaceRequest& request) {
    for (const GameModeDriver& driver : Drivers) {
        // A mode whose name is not in the table starts nothing.
        if (driver.Mode == mode.Name)
            LoadTrack(racing, request.Race, driver.Describe(racing.Data, mode, request), driver.MakeMission);
    }
}

void StartRaceCareer(Races& racing, const RaceRequest& request, std::span<const CareerPlayer> players) {
    RaceData race = DescribeHuman(racing.Data, request);
    race.LapCount = GetSingleRaceLapCount(racing.Data.SingleRace, request);
    race.Career = true;
    // StartCareer puts the human last with the highest ID, so the number of riders is that ID: 7
    // opponents and the human give 8.
    race.PlayerID = static_cast<int>(players.size());
    for (const CareerPlayer& player : players) {
        // The human is described by the request, and the entry in the list holds only
        // placeholders.
        if (!player.Human)
            race.AI.push_back(player);
    }
    LoadTrack(racing, request.Race, std::move(race), Make<TournamentMission>);
}

void StartCareerRace(Races& racing) {
    racing.Engine.LoadingScreen = nullptr;
    racing.Engine.Host.Layouts.ClearMenuStack();
    racing.MenuSystem.ActiveMenu = nullptr;
    racing.MenuSystem.UnloadTextures();

    GameData& data = racing.Data;
    // This has to come before the start, because missions keep their records on the active race.
    const CareerRace& entry = data.ActivateCareerRace();
    // A tournament can be resumed without a vehicle ever having been chosen.
    const Car& car = data.SelectedCar ? *data.SelectedCar : *data.KorvaneCar.GetCar(0);
    const RaceRequest request{.Race = entry.Race->Name,
                              .Car = car.Name,
                              .Character = data.SelectedCharacter->Name,
                              .CharacterSkin = data.SelectedCharacter->SkinIndex,
                              .LapCount = entry.LapCount};
    StartRaceCareer(racing, request, data.Career_Players);
}

} // namespace Korvane
