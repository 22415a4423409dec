/*
 * Judges laps at the line, and when the human has finished hands the vehicle to the autopilot and
 * starts the photo. That camera call records the finish, which comes back here through SaveFinish
 * to be counted as a win or not. GetVerdict later supplies the closing texts, and HandOverResult
 * passes a career race's order to the tournament. TournamentMission also sets the opponents' pace
 * when it is created.
 */
#include "Logic/Missions/LapMission.h"

#include "Logic/Game/GameData.h"
#include "Logic/Missions/RaceHud.h"
#include "Logic/Missions/Riders.h"
#include "Logic/Missions/RubberBand.h"
#include "Logic/Utils/Formatting.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

/// Rookie first.
constexpr std::array<RubberBand, CareerRaceCounts.size()> TierBands{{
    {.Overall = 0.85, .Ahead = 0.6, .Behind = 1},
    {.Overall = 0.85, .Ahead = 0.8, .Behind = 1.1},
    {.Overall = 0.9, .Ahead = 0.9, .Behind = 1.2},
    {.Overall = 0.85, .Ahead = 1, .Behind = 1.4},
}};

} // namespace

void LapMission::UpdateLapCounter(RaceHud& hud) const {
    // LapCount holds completed laps, so with none done the HUD shows lap 1.
    hud.SetLapCount(HumanPlayers.front()->LapCount + 1, RaceData.LapCount);
}

bool LapMission::JudgeLap(RacePlayer& rider) {
    CountLap(rider, TimeAtLine(rider));
    // Skipped after the finish, where the extra one would show lap 4 of 3.
    if (!rider.Finished && rider.HUD)
        UpdateLapCounter(*rider.HUD);
    // An opponent's finish ends nothing; the race goes on until the human is done.
    if (!rider.Finished || !rider.Human)
        return false;

    HandToAutopilot(Engine, rider);
    StartPhotoshootCam(rider);
    return true;
}

void LapMission::SaveFinish(const RacePlayer& human) {
    // A win writes the file itself, and so keeps the records too.
    if (!Data.ActiveGameMode->Win(IndexInTable(Players, &human), 0, false))
        BaseMission::SaveFinish(human);
}

std::optional<BaseMission::Verdict> LapMission::GetVerdict(const RacePlayer& human, const TrackRecords& records) {
    const std::string placeKey = "Place" + std::to_string(GetPlace(human.Car));
    Verdict verdict{.Title = Engine.Translate("Finished_text") + " " + Engine.Translate(placeKey) + "!",
                    .SubTitle = Engine.Translate(placeKey + "_message")};
    // Without an old record EndGame shows no new one either, so career races stay silent about it.
    if (!RaceData.Career)
        verdict.OldRecord = FormatTime(records.Old.value_or(0));
    return verdict;
}

void LapMission::HandOverResult() {
    // A tournament race that is restarted after it was scored is ridden for its records alone.
    if (!RaceData.Career || RaceData.CareerRace != Data.CurrentCareerRace)
        return;
    // The tournament is given IDs in finishing order, so the list has to be sorted before they are
    // collected.
    SortIntoRaceOrder(Players);
    std::vector<int> raceOrder;
    for (const RacePlayer* rider : Players)
        raceOrder.push_back(rider->ID.value_or(0));
    Data.EndCareerRace(raceOrder);
}

void RaceMission::LostFocus() {
    if (MayPause())
        ShowIngameMenu();
}

TournamentMission::TournamentMission(Races& racing, const Korvane::RaceData& raceData) : LapMission(racing, raceData) {
    // The rookie difficulty becomes index 0 of TierBands. A difficulty outside the table writes no
    // band, so the settings stay as they were and only a message is printed.
    if (const int tier = Data.CurrentCareerDifficulty - CAREERDIFFICULTY_ROOKIE; HasIndex(TierBands, tier))
        TierBands[tier].Write(Engine.Host.Settings);
    else
        Engine.Print("^1 GEEN DIFFICULTY INGESTELD! STANDAARDWAARDEN OVERGENOMEN");
}

} // namespace Korvane
