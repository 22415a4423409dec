/*
 * Shapes the land around a finished road. A grid is laid with a wide margin round the samples,
 * then each vertex gets a height blended from the road's own plane nearby and from themed hills
 * farther out, together with a surface and the index of a sample close to it. The road must
 * already have its samples, with jumps added, since those fix both the grid's extent and the
 * heights. Rock is marked in a second pass because a slope can be measured only once the
 * neighbouring vertices have their heights.
 */
#include "Runtime/World/Tracks/Noise.h"
#include "Runtime/World/Tracks/TrackPlan.h"

#include <limits>

namespace Korvane::Runtime {
namespace {

constexpr float Margin = 1400;
/// The land lies this far below the road, so that its coarse triangles never show through.
constexpr float RoadClearance = 3;
/// Beyond the road's edge: how far the land keeps to the road's plane, and where it has left it.
constexpr float RunOff = 70;
constexpr float OpenLand = 260;
constexpr float RockSlope = 0.55F;
constexpr std::size_t SurveyStride = 16;

void LayGrid(Terrain& land, const std::vector<TrackSample>& samples) {
    const auto [west, east] = std::ranges::minmax(samples, {}, [](const auto& sample) { return sample.Position.X; });
    const auto [north, south] = std::ranges::minmax(samples, {}, [](const auto& sample) { return sample.Position.Z; });
    land.Origin = {west.Position.X - Margin, 0, north.Position.Z - Margin};
    // The division drops the partial cell, so one is added for it and one more because a row of
    // cells has one more vertex than cells. A span of 10.4 cells gives 12 columns, whose 11 cells
    // reach past the edge.
    land.Columns = static_cast<int>((east.Position.X + Margin - land.Origin.X) / Terrain::CellSize) + 2;
    land.Rows = static_cast<int>((south.Position.Z + Margin - land.Origin.Z) / Terrain::CellSize) + 2;
    const std::size_t count = land.IndexOf(0, land.Rows);
    land.Heights.resize(count);
    land.Surfaces.resize(count);
    land.NearestSamples.resize(count);
}

struct Survey {
    int NearSample = 0;
    float Height = 0; ///< Of the roads round about, the nearer ones counting for more.
};

Survey SurveyFrom(Vector point, const std::vector<Vector>& landmarks) {
    Survey survey;
    float nearest = std::numeric_limits<float>::max();
    float weights = 0;
    int sample = 0;
    for (const Vector& landmark : landmarks) {
        // The added 1 keeps the weight finite when the point lies right on a landmark. Weights
        // fall with the fourth power of distance, so a landmark 100 units away counts about 16
        // times as much as one 200 away.
        const float squared = Square(landmark.X - point.X) + Square(landmark.Z - point.Z) + 1;
        const float weight = 1 / Square(squared);
        survey.Height += landmark.Y * weight;
        weights += weight;
        if (squared < nearest) {
            nearest = squared;
            survey.NearSample = sample;
        }
        // Landmarks are taken from one sample in SurveyStride, so this converts their position in
        // the list back to a sample index.
        sample += SurveyStride;
    }
    survey.Height /= weights;
    return survey;
}

/// From a little below 0 to about 1, in the manner of the theme.
float Relief(TrackTheme theme, Vector point) {
    const float broad = Rolling(point, 950, 1);
    const float fine = Rolling(point, 330, 2);
    switch (theme) {
    // The narrow step from 0.3 to 0.5 flattens the ground on either side of it, leaving floors and
    // plateaus joined by steep walls.
    case TrackTheme::Canyon: return SmoothStep(0.3F, 0.5F, broad * 0.75F + fine * 0.25F) * 0.9F + fine * 0.1F;
    case TrackTheme::Desert: return broad * 0.7F + (1 - std::abs(2 * fine - 1)) * 0.3F - 0.15F;
    case TrackTheme::Snow: return Square(broad) + fine * 0.3F - 0.1F;
    default: return broad * 0.9F + fine * 0.25F - 0.2F;
    }
}

void MarkRock(Terrain& land) {
    for (int row = 1; row + 1 < land.Rows; row++) {
        for (int column = 1; column + 1 < land.Columns; column++) {
            const float alongX = land.VertexAt(column + 1, row).Y - land.VertexAt(column - 1, row).Y;
            const float alongZ = land.VertexAt(column, row + 1).Y - land.VertexAt(column, row - 1).Y;
            // The differences span two cells, hence the factor 2. Comparing squares avoids a root.
            // Border vertices lack a neighbour on one side and keep their surface.
            if (Square(alongX) + Square(alongZ) > Square(RockSlope * 2 * Terrain::CellSize))
                land.Surfaces[land.IndexOf(column, row)] = Surface::Rock;
        }
    }
}

} // namespace

void BuildTerrain(Track& track, const TrackPlan& plan) {
    Terrain& land = track.Land;
    LayGrid(land, track.Samples);
    std::vector<Vector> landmarks;
    // The jump's height is taken off so that a ramp does not lift the country around it.
    for (std::size_t i = 0; i < track.Samples.size(); i += SurveyStride)
        landmarks.push_back(track.Samples[i].Position - VectorY * track.Samples[i].JumpHeight);

    for (int row = 0; row < land.Rows; row++) {
        for (int column = 0; column < land.Columns; column++) {
            const Vector point = land.VertexAt(column, row);
            const Survey survey = SurveyFrom(point, landmarks);
            const TrackPosition position = track.LocateFrom(survey.NearSample, point);
            const TrackSample road = track.SampleAt(position.Distance);
            const float away = std::abs(position.Offset) - road.HalfWidth;

            const float roadside = road.Position.Y - road.JumpHeight + road.Bank * position.Offset;
            const float hills = Relief(track.Theme, point) * SmoothStep(RunOff, 650, away);
            const float rim = SmoothStep(Margin / 2, Margin, away);
            const float open = survey.Height + plan.Hills * (hills + rim * 0.6F);

            const std::size_t index = land.IndexOf(column, row);
            // Up to 70 units from the edge the land follows the banked plane of the road, by 260
            // it is wholly open land, and at 165 it is half of each.
            land.Heights[index] = Mix(roadside, open, SmoothStep(RunOff, OpenLand, away)) - RoadClearance;
            land.Surfaces[index] = away < 0 ? Surface::Road : Surface::Soil;
            land.NearestSamples[index] = static_cast<int>(position.Distance / track.GetSpacing());
        }
    }
    MarkRock(land);
}

} // namespace Korvane::Runtime
