/*
 * Runs the lap count, clocks and rank display of a race with opponents. CountLap decides whether a
 * lap finishes a rider, while Update refreshes the clocks on each call but the rank only after new
 * race data. Display work is skipped when there is no HUD.
 */
#include "Logic/Missions/RankedMission.h"

#include "Logic/Missions/RaceHud.h"
#include "Logic/Utils/Formatting.h"

namespace Korvane {

void RankedMission::Start() {
    BaseMission::Start();
    if (RaceHud* hud = GetHud()) {
        hud->ShowLapCount();
        UpdateLapCounter(*hud);
        hud->SetLapRecord(GetLapRecord().value_or(Engine.Translate("hud_nolaprecord")));
        hud->ShowRank();
    }
}

void RankedMission::CountLap(RacePlayer& rider, double endedAt) {
    // In a three-lap race a rider with LapCount 2 finishes, and its count stays at 2.
    rider.Finished = rider.LapCount == RaceData.LapCount - 1;
    if (rider.Finished)
        rider.TrackTime = endedAt;
    else
        ++rider.LapCount;
    CompleteLap(rider, endedAt);
}

void RankedMission::Update(double) {
    ShowTimes();
    // The order stands once the finish overlay is up, since the points have been given by it.
    if (IngameMenuEnabled && std::exchange(RaceDataUpdated, false))
        UpdateRank();
}

void RankedMission::ShowTimes() const {
    if (RaceHud* hud = GetHud()) {
        hud->SetTimeBig(FormatTime(RaceTimer.value_or(0)));
        hud->SetTimeSmall(FormatTime(RaceTimer.value_or(0) - HumanPlayers.front()->LastLapTime));
    }
}

void RankedMission::UpdateRank() {
    // PlayerRank is kept up to date even without a HUD.
    PlayerRank = GetPlace(HumanPlayers.front()->Car) + 1;
    if (RaceHud* hud = GetHud())
        hud->SetRank(*PlayerRank, GetPlayerCount(), true);
}

} // namespace Korvane
