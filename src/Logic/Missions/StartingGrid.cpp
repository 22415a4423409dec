/*
 * Fills the race field with one human rider and the opponents that have a ghost to replay. LineUp
 * first settles whether a ghost is to be recorded, since that decides the human's vehicle, its
 * default placement and whether opponents collide. Placement numbers tie the parts together: they
 * name both the start positions on the track and the ghost files. The grid keeps only references,
 * so the race data and the field must outlive it.
 */
#include "Logic/Missions/StartingGrid.h"

#include "Host/HostError.h"
#include "Logic/Game/GameData.h"
#include "Logic/Missions/Punches.h"
#include "Logic/Missions/Riders.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

constexpr int HumanNumber = 1;
constexpr int FirstOpponentNumber = 2;

std::string GetPlacementName(int number) {
    return "Player " + std::to_string(number);
}

} // namespace

StartingGrid::StartingGrid(Races& racing, const RaceData& race, RaceField& field)
    : Engine(racing.Engine), Data(racing.Data), World(Engine.Host.World), Race(race), Field(field) {}

void StartingGrid::LineUp(std::optional<std::string_view> humanPlacement) {
    const std::optional<int> recorded = ReadRecordPlayer();
    const std::string ownSlot = GetPlacementName(recorded.value_or(HumanNumber));
    const std::string_view placement = humanPlacement.value_or(ownSlot);
    if (recorded) {
        // Opponent numbers start at 2, so number 2 selects AI[0]. The human takes that opponent's
        // car, skin and ghost name. The same opponent loads the ghost later as long as the entry
        // at index i has ID i + 1.
        const OpponentEntry& entry = Race.AI[*recorded - FirstOpponentNumber];
        CreateHumanPlayer(entry.Car, entry.Skin, placement).RecordFileName = GetGhostName(*recorded);
        const std::string notice = "Recording player " + std::to_string(*recorded);
        Engine.Host.Console.MessageBox(notice, notice);
    } else {
        CreateHumanPlayer(Race.Car, Race.Skin, placement);
    }
    for (const OpponentEntry& entry : Race.AI)
        CreateOpponent(entry, !recorded);
}

std::optional<int> StartingGrid::ReadRecordPlayer() const {
    const std::string setting = Engine.Host.Settings.GetVar("RecordPlayer");
    const std::optional<int> number = ToInteger(setting);
    // An empty optional compares below any number, so text that is no integer fails here before it
    // is dereferenced. With three opponents, 2 to 4 pass.
    if (number >= FirstOpponentNumber && HasIndex(Race.AI, *number - FirstOpponentNumber))
        return number;
    if (!setting.empty())
        Engine.Print("^1RecordPlayer " + setting + " names no opponent, so nothing is recorded");
    return std::nullopt;
}

RacePlayer& StartingGrid::CreateHumanPlayer(std::string_view car, int skin, std::string_view placement) {
    // Looked up before AddPlayer, so a missing placement throws without leaving a half-made human
    // in the field.
    const std::optional<Matrix34> start = World.GetScriptMatrix(placement);
    if (!start)
        throw HostError(Engine.Host.Scenes.GetScriptName() + " has no placement " + std::string(placement));

    RacePlayer& rider = Field.AddPlayer(World.ScriptCar(car, skin));
    World.GetEntityScene().AddEntity(rider.Car);
    rider.Character = World.CreateCharacter(rider.Car, Race.Character, Race.CharacterSkin);
    World.GetEntityScene().AddEntity(rider.Character);
    rider.Car->SetCharacter(rider.Character);
    Punches::LoadAnimations(*rider.Character);
    rider.Car->SetMatrix(*start);

    rider.Human = true;
    rider.ID = Race.PlayerID;
    rider.Name = Engine.Translate("PLAYER_1");
    rider.CarType = Race.CarType;
    Field.HumanPlayers.push_back(&rider);
    return rider;
}

void StartingGrid::CreateOpponent(const OpponentEntry& entry, bool collides) {
    // ID 1 starts at "Player 2", as number 1 is the human's.
    const int number = entry.ID + HumanNumber;
    const std::string ghost = GetGhostName(number);
    // The lambda owns the finished text, because the local ghost name need not live until it runs.
    Engine.GameThread.Spawn(Engine.Lifetime,
                            [&engine = Engine, line = entry.Car + " " + ghost] { engine.Print(line); });
    const std::optional<Matrix34> start = World.GetScriptMatrix(GetPlacementName(number));
    // Returning here, before AddPlayer, keeps the opponent out of the field altogether.
    if (!start || !Engine.Host.Files.Exists(ghost + "1"))
        return;

    RacePlayer& rider = Field.AddPlayer(World.ReplayCar(entry.Car, entry.Skin));
    rider.Car->LoadReplay(ghost + "1");
    rider.Car->LoadReplay(ghost + "2");
    if (collides)
        rider.Car->EnableCollision();
    else
        rider.Car->DisableCollision();
    World.GetEntityScene().AddEntity(rider.Car);
    rider.Character = World.CreateCharacter(rider.Car, entry.Character, entry.CharacterSkin);
    SeatRider(Engine, rider, "DRIVER");
    World.GetEntityScene().AddEntity(rider.Character);
    Punches::LoadAnimations(*rider.Character);
    rider.Car->SetMatrix(*start);

    rider.ID = entry.ID;
    rider.Name = Engine.Translate(entry.Name);
    rider.CarType = Data.FindCar(entry.Car);
}

std::string StartingGrid::GetGhostName(int placementNumber) const {
    return "Replays\\" + Engine.Host.Scenes.GetScriptName() + "_" + std::to_string(placementNumber) + ".ghost";
}

} // namespace Korvane
