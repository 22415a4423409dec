/*
 * Takes crash and stunt reports, counts some of them in the HUD's statistics and passes most on to
 * the HUD through Tell. GetStatisticsOf is the filter for the counts: it yields null unless the
 * car belongs to the HUD's player. Passing on has no such filter, so the HUD also hears about
 * other cars.
 */
#include "Logic/Missions/HudCallbacks.h"

#include "Logic/Missions/RacePlayer.h"

namespace Korvane {
namespace {

constexpr double KilometresPerHour = 0.36;
constexpr double ShownSpeedScale = 0.75;
constexpr double UnbeatableTotalScore = 1e12;
constexpr double UnbeatableScore = 1e14;

} // namespace

HudStatistics* HudCallbacks::GetStatisticsOf(const VehicleRef& car) const {
    const RacePlayer* player = GetHudPlayer();
    return player && player->Car == car ? &Racing.HUD->Statistics : nullptr;
}

void HudCallbacks::HUD_CarCrash(const VehicleRef& car) {
    if (HudStatistics* statistics = GetStatisticsOf(car))
        statistics->CarMaxCrashSpeed.Offer(car->GetSpeed() * KilometresPerHour * ShownSpeedScale);
    Tell(&HudProtocol::CarCrash, car);
}

void HudCallbacks::HUD_CarKill(const VehicleRef& car) {
    // Counts whichever car was destroyed, with no check that it is the player's.
    if (Racing.HUD)
        ++Racing.HUD->Statistics.Counted.CarsDestroyed;
    Tell(&HudProtocol::CarKill, car);
}

void HudCallbacks::HUD_CarPartLost(const VehicleRef& car) {
    if (HudStatistics* statistics = GetStatisticsOf(car))
        ++statistics->Counted.CarPartsLost;
}

void HudCallbacks::HUD_DestroyObject(const VehicleRef& car, double cost) {
    if (HudStatistics* statistics = GetStatisticsOf(car)) {
        ++statistics->Counted.ObjectsDestroyed;
        statistics->Counted.TotalDamageUSD += cost;
    }
    // Asks only that the HUD has a player; the car may be someone else's.
    if (GetHudPlayer())
        Tell(&HudProtocol::DestroyObject, car, cost);
}

void HudCallbacks::HUD_KillMoveStart(const VehicleRef& car) {
    if (HudStatistics* statistics = GetStatisticsOf(car))
        ++statistics->Counted.SupermoveExecutions;
}

void HudCallbacks::HUD_StuntHitFloor(const VehicleRef& car, double flightTime) {
    if (HudStatistics* statistics = GetStatisticsOf(car)) {
        statistics->CharMaxFlytime.Offer(flightTime);
        statistics->Counted.CharTotalFlytime += flightTime;
    }
}

void HudCallbacks::HUD_SendSteamStats(double elapsedTime, bool forced) {
    if (Racing.HUD)
        Racing.HUD->Statistics.Fold(elapsedTime, forced);
}

void HudCallbacks::Win() {
    if (RacePlayer* player = GetHudPlayer()) {
        player->Finished = true;
        // Ranks start at 0, so this is first place. The player's state is set before Proceed so
        // that the HUD finds it when told to go on.
        player->Rank = 0;
        player->TotalScore = UnbeatableTotalScore;
        player->Score = UnbeatableScore;
    }
    Tell(&HudProtocol::Proceed);
}

} // namespace Korvane
