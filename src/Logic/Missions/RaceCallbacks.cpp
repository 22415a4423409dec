/*
 * Passes the host's calls on to whatever is being played. Those that need a race ask
 * GetRaceMission first and, without one, return false or no value, or do nothing. Pickups, weapons
 * and added cars go to any active mission, whose base class ignores them by default. The remaining
 * methods turn placement names into indexes and run the launch angle, which is kept in the host's
 * settings and not in this object.
 */
#include "Logic/Missions/RaceCallbacks.h"

#include "Logic/Game/GameData.h"
#include "Logic/Missions/BaseMission.h"
#include "Logic/Missions/RaceHud.h"
#include "Logic/Utils/Numbers.h"

namespace Korvane {
namespace {

constexpr int CharactersPerSlot = 32;
constexpr int CharactersPerSlotInVodadevo = 4;
constexpr double LaunchDegreesPerSecond = 90;
constexpr double LaunchSwing = 180;

/// "Player 1" gives 0.
std::optional<int> ToPlacementIndex(std::string_view placement) {
    constexpr std::string_view Prefix = "Player ";
    // Strips the prefix as often as it is repeated, so "Player Player 3" gives 2 just as "Player
    // 3" does. A bare "3" works too.
    while (placement.starts_with(Prefix))
        placement.remove_prefix(Prefix.size());
    const std::optional<int> number = ToInteger(placement);
    // Text that is not a number gives no value, and the callers hand that on instead of an index.
    return number ? std::optional(*number - 1) : std::nullopt;
}

} // namespace

bool RaceCallbacks::HUD_Lap(RiderRecord* rider) {
    BaseMission* race = Racing.GetRaceMission();
    return race && race->Lap(rider);
}

bool RaceCallbacks::HUD_Checkpoint(const VehicleRef& car) {
    BaseMission* race = Racing.GetRaceMission();
    return race && race->Checkpoint(car);
}

void RaceCallbacks::HUD_UpdateRaceData(RiderRecord* rider, int checkpoints, double distanceToNext, double timeOffset) {
    if (BaseMission* race = Racing.GetRaceMission())
        race->UpdateRaceData(rider, checkpoints, distanceToNext, timeOffset);
}

void RaceCallbacks::HUD_StartWrongWay(const VehicleRef& car) {
    if (BaseMission* race = Racing.GetRaceMission())
        race->StartWrongWay(car);
}

void RaceCallbacks::HUD_EndWrongWay(const VehicleRef& car) {
    if (BaseMission* race = Racing.GetRaceMission())
        race->EndWrongWay(car);
}

std::optional<int> RaceCallbacks::HUD_GetPlace(const VehicleRef& car) {
    BaseMission* race = Racing.GetRaceMission();
    return race ? std::optional(race->GetPlace(car)) : std::nullopt;
}

void RaceCallbacks::HUD_CarDead(const VehicleRef& car) {
    const BaseMission* race = Racing.GetRaceMission();
    // Without a race the rider is null, so one test covers a missing race, an unknown vehicle and
    // a rider without a HUD.
    if (const RacePlayer* rider = race ? race->GetPlayer(car) : nullptr; rider && rider->HUD)
        rider->HUD->CarDead(car);
}

void RaceCallbacks::HUD_BonusPickup(const VehicleRef& car, int type, double amount) {
    if (Racing.ActiveMission)
        Racing.ActiveMission->BonusPickup(car, type, amount);
}

void RaceCallbacks::HUD_ShowActiveWeapon(const VehicleRef& car, int weapon) {
    if (Racing.ActiveMission)
        Racing.ActiveMission->ShowActiveWeapon(car, weapon);
}

void RaceCallbacks::HUD_HideActiveWeapon(const VehicleRef& car, int weapon) {
    if (Racing.ActiveMission)
        Racing.ActiveMission->HideActiveWeapon(car, weapon);
}

void RaceCallbacks::xUD_AddCar(const VehicleRef& car, bool) {
    if (Racing.ActiveMission)
        Racing.ActiveMission->AddCar(car);
}

void RaceCallbacks::HUD_NextGoalText() {
    if (Racing.CutsceneBars)
        Racing.CutsceneBars->NextGoalText();
}

std::optional<int> RaceCallbacks::HUD_GetPlayerIndex(std::string_view placement) {
    const std::optional<int> index = ToPlacementIndex(placement);
    // Without a HUD there is no record of switched teams, so the plain index stands.
    if (!index || !Racing.HUD || !Racing.HUD->TeamsSwitched)
        return index;
    // Switched teams trade places within each pair: 0 becomes 1 and 1 becomes 0, 2 becomes 3 and 3
    // becomes 2.
    return Mod(*index, 2) == 0 ? *index + 1 : *index - 1;
}

std::optional<int> RaceCallbacks::HUD_GetCharacterIndex(std::string_view placement, int slot) {
    const GameMode* mode = Racing.Data.ActiveGameMode;
    const int stride = mode && mode->Name == "Vodadevo" ? CharactersPerSlotInVodadevo : CharactersPerSlot;
    const std::optional<int> index = ToPlacementIndex(placement);
    // Each slot takes up a block of indexes. "Player 3" in slot 2 gives 2 + 32 * 2 = 66, or 2 + 4
    // * 2 = 10 in Vodadevo. Switched teams do not matter here.
    return index ? std::optional(*index + stride * slot) : std::nullopt;
}

double RaceCallbacks::GetLaunchAngle() {
    const double angle = Mod(GetUnfoldedLaunchAngle(), LaunchSwing);
    // Folds the upper half back: a stored 120 gives the smaller of 120 and 60, which is 60, while
    // a stored 200 wraps to 20 and stays 20.
    return Min(angle, LaunchSwing - angle);
}

void RaceCallbacks::UpdateLaunchAngle(double elapsedTime) {
    // The stored angle keeps growing and is folded only when read. A folded 60 could not tell
    // whether the swing was rising or falling.
    Racing.Engine.Host.Settings.Var("LaunchAngle", GetUnfoldedLaunchAngle() + LaunchDegreesPerSecond * elapsedTime);
}

} // namespace Korvane
