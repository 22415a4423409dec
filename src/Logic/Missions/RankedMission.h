#pragma once

#include "Logic/Missions/BaseMission.h"

namespace Korvane {

/// A race against opponents: it keeps the race order, and shows the human its times and its place.
class RankedMission : public BaseMission {
public:
    void Update(double elapsedTime) override;

protected:
    using BaseMission::BaseMission;

    void Start() final;
    virtual void UpdateLapCounter(RaceHud& hud) const = 0;
    /// Counts and completes a lap that ended at that race time, or finishes the rider when it was the last.
    void CountLap(RacePlayer& rider, double endedAt);
    void ShowTimes() const;

private:
    void UpdateRank();
};

} // namespace Korvane
