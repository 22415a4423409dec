#pragma once

#include "Logic/Game/GameContext.h"

#include <optional>
#include <vector>

namespace Korvane {

/// One recorded time.
struct HighScore {
    /// The platform's name for the `ID`, where there are both; else `Name`.
    std::string GetName(const UserNames* names) const { return ID && names ? names->Steam_GetName(*ID) : Name; }

    /// A race keeps it only on a platform that names its users.
    std::optional<int> ID{};
    std::string Name{};
    std::string Car{};
    /// Seconds.
    double Score = 0;
    /// The time as it is shown: "1:02.500".
    std::string VisualScore{};
};

/// The finish times of a race over one number of laps.
struct TrackScore {
    std::string LapCount;
    /// Fastest first.
    std::vector<HighScore> Scores{};
};

} // namespace Korvane
