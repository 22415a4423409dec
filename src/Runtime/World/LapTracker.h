#pragma once

#include "Runtime/World/Track.h"

namespace Korvane::Runtime {

/// Follows one vehicle from gate to gate. A gate counts only when it is the next one and is ridden through.
class LapTracker {
public:
    /// Near the line, on either side of it. Crossing it from the grid is no checkpoint.
    LapTracker(const Track& track, Vector start);

    /// True when the move passed the next gate.
    bool MoveTo(Vector point);

    int GetCheckpoints() const { return Checkpoints; }
    bool IsAtStartOfLap() const { return Checkpoints % std::ssize(Circuit.Gates) == 0; }
    const Gate& GetNextGate() const { return GateAt(Checkpoints + 1); }
    float GetDistanceToNext() const;
    /// Since the line, over all laps. More checkpoints never give less.
    double GetCovered() const;

    const TrackSample& GetRoad() const { return Road; }
    /// Far off the road, or beyond a gate that it has missed.
    bool IsAstray() const;
    /// Along the lap: the last place at which it was not astray.
    float GetLastGoodPlace() const { return LastGoodPlace; }

private:
    const Gate& GateAt(int count) const;
    double DistanceOfGate(int count) const;

    const Track& Circuit;
    int Checkpoints = 0;
    float ToNext = 0; ///< Negative beyond the gate.
    TrackSample Road;
    bool FarOff = false;
    float LastGoodPlace = 0;
};

} // namespace Korvane::Runtime
