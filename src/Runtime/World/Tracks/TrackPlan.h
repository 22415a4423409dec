#pragma once

#include "Runtime/World/Track.h"

#include <vector>

namespace Korvane::Runtime {

/// A corner of the polygon that the road follows, rounded off by an arc.
struct PlannedCorner {
    Vector Position; ///< Its Y is the road's height in the middle of the arc.
    float Radius = 0;
    float Width = 0;
    float Bank = 0;
};

enum class FeatureKind { Jump, Rollers, PhotoLeft, PhotoRight };

/// Something on the straight that follows a corner.
struct PlannedFeature {
    FeatureKind Kind = FeatureKind::Jump;
    std::size_t Corner = 0;
    float Share = 0; ///< Of the way along the straight.
    float Height = 0;
};

/// A track as its file tells it, in world units. The line is halfway along the straight before the first corner.
struct TrackPlan {
    float Hills = 0; ///< How high the land rises away from the road.
    std::vector<PlannedCorner> Corners;
    std::vector<PlannedFeature> Features;
};

// The steps that make a track of a plan, in their order.

/// Lays the samples, gates and photo spots. Throws `std::invalid_argument` when the arcs do not fit the polygon.
void BuildRoad(Track& track, const TrackPlan& plan);
void BuildTerrain(Track& track, const TrackPlan& plan);
void PlantScenery(Track& track);

} // namespace Korvane::Runtime
