#pragma once

#include "Host/RaceEvents.h"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Runtime {

class LapTracker;
class WorldVehicle;
struct Track;

/// Follows the mission's riders round the track, reports what they do, and puts back the ones who are in trouble.
class Referee {
public:
    explicit Referee(const Track& track) : Circuit(track) {}

    /// After every physics step. The race begins when one of the riders' vehicles is enabled.
    void Step(RaceEvents& events);

private:
    struct Entrant {
        std::shared_ptr<WorldVehicle> Vehicle;
        /// When it passed a gate in this step.
        std::optional<double> PassedGateAt;

        bool CrossedTheLine() const;
    };

    /// How long each kind of trouble has lasted, in seconds.
    struct Trouble {
        float WrongWay = 0;
        float Astray = 0;
        float Stuck = 0;
        float Tumbling = 0;
        bool Warned = false;
    };

    /// The rider furthest on.
    struct Lead {
        double Covered = std::numeric_limits<double>::lowest();
        int Laps = 0;
        double Pace = 0; ///< Its average speed.
    };

    void ListField(RaceEvents& events);
    void ReportProgress(RaceEvents& events) const;
    void ReportGate(RaceEvents& events, const std::shared_ptr<WorldVehicle>& vehicle);
    /// Seconds from now to when the rider crosses the line that the leader crossed last, or the finish once the race's
    /// laps are known: negative once it has, and timed within its step. In the step in which it crosses a line, when
    /// that was, while it may still be a line that ends a race. Before the leader's first lap, the gap behind the
    /// leader itself.
    double GetTimeOffset(const Entrant& entrant, const Lead& lead) const;
    void WatchOver(RaceEvents& events, const std::shared_ptr<WorldVehicle>& vehicle);

    const Track& Circuit;
    std::vector<Entrant> Field;
    std::map<int, Trouble> Troubles;
    double RaceTime = 0;
    /// The laps of the race, known once the human has ridden them.
    std::optional<int> RaceLaps;
};

} // namespace Korvane::Runtime
