#pragma once

#include "Logic/Missions/BaseMission.h"

namespace Korvane {

/// One lap alone against the clock. An autopilot rides up to the line during the countdown.
class TimeAttackMission final : public BaseMission {
public:
    TimeAttackMission(Races& racing, const Korvane::RaceData& raceData)
        : BaseMission(racing, raceData, "TimeAttackPlayer 1") {}

    std::string_view GetClassName() const override { return "TimeAttackMission"; }
    void Update(double elapsedTime) override;
    void StartRace() override;
    void CarCollide(RacePlayer&, RacePlayer&) override {}

private:
    void Start() override;
    void ReleaseRiders() override;
    bool JudgeLap(RacePlayer& human) override;
    std::optional<Verdict> GetVerdict(const RacePlayer& human, const TrackRecords& records) override;

    Thread RollUp(RacePlayer& human);
};

} // namespace Korvane
