/*
 * Follows a vehicle round a circuit by its distance to the next gate, counting gates and working
 * out when each was passed. MoveTo needs the places in order, because it measures each move from
 * the last place, which it derives from the next gate and ToNext.
 */
#include "Runtime/World/LapTracker.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Runtime {
namespace {

constexpr float FarOffRoad = 170;
/// Along the lap. A longer move is a leap from one stretch of road to another.
constexpr float LongestMove = 120;
// Keeps the last good place at least this far before the next gate.
constexpr float RunUpToGate = 20;

} // namespace

LapTracker::LapTracker(const Track& track, Vector start, double time) : Circuit(track), Time(time) {
    // Set before MoveTo runs, which then sees no movement from the start.
    ToNext = GetNextGate().Distance - track.DistanceBetween(0, track.Locate(start).Distance);
    MoveTo(start, time);
}

std::optional<double> LapTracker::MoveTo(Vector point, double time) {
    const TrackPosition position = Circuit.Locate(point);
    Road = Circuit.SampleAt(position.Distance);
    FarOff = std::abs(position.Offset) > Road.HalfWidth + FarOffRoad;

    const float move = Circuit.DistanceBetween(GetNextGate().Distance - ToNext, position.Distance);
    const bool passed = ToNext > 0 && move >= ToNext && move < LongestMove && !FarOff;
    // The time is interpolated: a gate 5 ahead in a move of 20 is passed a quarter of the way
    // between the two times.
    const std::optional<double> passedAt = passed ? std::optional(std::lerp(Time, time, ToNext / move)) : std::nullopt;
    // A gate that is crossed but not counted leaves ToNext at 0 or less, so the vehicle is astray
    // until it goes back before the gate.
    ToNext -= move;
    if (passed) {
        Checkpoints++;
        if (IsAtStartOfLap())
            LineTime = passedAt;
        // Carries the overshoot over: 5 - 20 = -15, and a gate 200 further on is then 185 away.
        ToNext += static_cast<float>(DistanceOfGate(Checkpoints + 1) - DistanceOfGate(Checkpoints));
    }
    Time = time;
    if (!IsAstray())
        LastGoodPlace = GetNextGate().Distance - std::max(ToNext, RunUpToGate);
    return passedAt;
}

float LapTracker::GetDistanceToNext() const {
    return std::max(ToNext, 0.0F);
}

double LapTracker::GetCovered() const {
    const double covered = DistanceOfGate(Checkpoints + 1) - GetDistanceToNext();
    // Riding back past a counted gate does not lower the result below that gate.
    return Checkpoints == 0 ? covered : std::max(covered, DistanceOfGate(Checkpoints));
}

bool LapTracker::IsAstray() const {
    return FarOff || ToNext <= 0;
}

const Gate& LapTracker::GateAt(int count) const {
    return Circuit.Gates[static_cast<std::size_t>(count) % Circuit.Gates.size()];
}

double LapTracker::DistanceOfGate(int count) const {
    // The count runs on over the laps: with 4 gates, 9 is two lengths plus the distance of gate 1.
    return static_cast<double>(count / std::ssize(Circuit.Gates)) * Circuit.Length + GateAt(count).Distance;
}

} // namespace Korvane::Runtime
