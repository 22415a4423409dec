#pragma once

#include "Logic/Missions/RankedMission.h"

namespace Korvane {

/// A race over a number of laps, whose place counts as a win or a loss of the active race.
class LapMission : public RankedMission {
protected:
    using RankedMission::RankedMission;

private:
    void UpdateLapCounter(RaceHud& hud) const final;
    bool JudgeLap(RacePlayer& rider) final;
    std::optional<Verdict> GetVerdict(const RacePlayer& human, const TrackRecords& records) final;
    void HandOverResult() final;
    void SaveFinish(const RacePlayer& human) final;
};

/// A single race.
class RaceMission final : public LapMission {
public:
    RaceMission(Races& racing, const Korvane::RaceData& raceData) : LapMission(racing, raceData) {}

    std::string_view GetClassName() const override { return "RaceMission"; }
    void LostFocus() override;
};

/// A race whose opponents are as quick as the tournament's tier makes them.
class TournamentMission final : public LapMission {
public:
    TournamentMission(Races& racing, const Korvane::RaceData& raceData);

    std::string_view GetClassName() const override { return "TournamentMission"; }
};

} // namespace Korvane
