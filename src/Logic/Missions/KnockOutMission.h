#pragma once

#include "Logic/Missions/RankedMission.h"

namespace Korvane {

/// An endless race in rounds, each of which may cost the last rider its place. It is over when one rider is left
/// or the human is out.
class KnockOutMission final : public RankedMission {
public:
    KnockOutMission(Races& racing, const Korvane::RaceData& raceData) : RankedMission(racing, raceData) {}

    std::string_view GetClassName() const override { return "KnockOutMission"; }
    void Update(double elapsedTime) override;
    bool Checkpoint(const VehicleRef& car) override;

private:
    void UpdateLapCounter(RaceHud& hud) const override;
    /// Rounds go by checkpoints, not by laps.
    bool JudgeLap(RacePlayer&) override { return false; }
    std::optional<Verdict> GetVerdict(const RacePlayer& human, const TrackRecords& records) override;

    /// Credits the round to the rider whose pass closed it.
    void CloseRound(RacePlayer& rider);
    void KnockOutLast();
    void Decide(RacePlayer& winner, RacePlayer& lastPlayer);
    bool IsOver() const { return Winner != nullptr; }

    /// In the order in which they went out.
    RiderList Players_Knockout;
    /// The checkpoint passes of this round, whoever made them.
    int CheckpointTimer = 0;
    /// The rounds that have ended.
    int KnockOuts = 0;
    // The last two riders of the deciding round.
    const RacePlayer* Winner = nullptr;
    const RacePlayer* LastPlayer = nullptr;
};

} // namespace Korvane
