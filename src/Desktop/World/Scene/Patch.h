#pragma once

#include "Runtime/World/Track.h"

namespace Korvane::Desktop {

/// A square of a track's terrain with all that stands on it, which is culled and built as one.
struct Patch {
    static constexpr int Cells = 12;
    static constexpr std::size_t SamplesInStretch = 4;

    /// To its nearest edge, as the crow flies.
    float DistanceTo(Vector point) const;

    int Column = 0;
    int Row = 0;
    // A ball round all of it.
    Vector Center;
    float Radius = 0;
    std::vector<std::size_t> Stretches; ///< The first sample of each short stretch of the road.
    std::vector<const Runtime::Scenery*> Props;
};

/// They point into the track.
std::vector<Patch> CutIntoPatches(const Runtime::Track& track);

} // namespace Korvane::Desktop
