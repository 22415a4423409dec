#pragma once

#include "Runtime/World/Track.h"

#include <optional>

namespace Korvane::Runtime {

/// Follows one vehicle from gate to gate. A gate counts only when it is the next one and is ridden through.
class LapTracker {
public:
    /// Near the line, on either side of it, at that race time. Crossing it from the grid is no checkpoint.
    LapTracker(const Track& track, Vector start, double time);

    /// When the move, which ends at that race time, passed the next gate: the time at which it did, found within the
    /// move. None when it passed no gate.
    std::optional<double> MoveTo(Vector point, double time);

    int GetCheckpoints() const { return Checkpoints; }
    int GetLaps() const { return Checkpoints / static_cast<int>(Circuit.Gates.size()); }
    bool IsAtStartOfLap() const { return Checkpoints % std::ssize(Circuit.Gates) == 0; }
    /// The race time at which it last crossed the line, found within the move; none before its first lap.
    std::optional<double> GetLineTime() const { return LineTime; }
    /// Where the line lies at the end of so many laps, as `GetCovered` counts.
    double GetLineCovered(int laps) const { return DistanceOfGate(laps * static_cast<int>(Circuit.Gates.size())); }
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
    double Time;
    std::optional<double> LineTime;
};

} // namespace Korvane::Runtime
