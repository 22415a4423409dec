/*
 * Fills a track's Props with vegetation, roadside markers and spectator buildings. Plots of land
 * each receive at most one plant, then signs, bales and flags are set along the samples, and last
 * come the crowds, tents and landmarks, which clear away plants in their place. That clearing is
 * why the vegetation has to be planted first. Positions and choices come from Scatter rather than
 * a running generator, so the same track is planted the same way each time. The terrain must be
 * complete beforehand, because props take their height from it.
 */
#include "Runtime/World/Tracks/Noise.h"
#include "Runtime/World/Tracks/TrackPlan.h"

namespace Korvane::Runtime {
namespace {

using enum SceneryKind;

// A SolidRadius of 0 marks a prop without a solid core, which is why bushes may grow closer to the
// road than trees. Plant scales all three sizes together.
struct Proportions {
    float Height;
    float Radius;
    float SolidRadius;
};

constexpr Proportions ProportionsOf(SceneryKind kind) {
    switch (kind) {
    case Pine: return {105, 26, 4};
    case LeafTree: return {85, 34, 4};
    case Cactus: return {44, 12, 3};
    case Rock: return {20, 20, 15};
    case Bush: return {12, 12, 0};
    case Flag: return {42, 6, 0};
    case Bale: return {8, 8, 0};
    case Crowd: return {20, 34, 0};
    case Tent: return {38, 30, 20};
    case Landmark: return {150, 45, 26};
    default: return {24, 12, 0};
    }
}

// Repeating a kind raises its odds: three LeafTree entries out of six make half of a meadow's
// plants trees.
struct Vegetation {
    float Density;
    std::array<SceneryKind, 6> Kinds; ///< Each is as likely as the others.
};

constexpr Vegetation VegetationOf(TrackTheme theme) {
    switch (theme) {
    case TrackTheme::Meadow: return {0.42F, {LeafTree, LeafTree, LeafTree, Bush, Bush, Rock}};
    case TrackTheme::Forest: return {0.8F, {Pine, Pine, Pine, Pine, LeafTree, Bush}};
    case TrackTheme::Desert: return {0.3F, {Cactus, Cactus, Cactus, Rock, Bush, Bush}};
    case TrackTheme::Canyon: return {0.34F, {Rock, Rock, Rock, Cactus, Bush, Bush}};
    default: return {0.5F, {Pine, Pine, Pine, Pine, Rock, Rock}};
    }
}

constexpr int PlotCells = 3;
// Beyond the road's edge. Nothing solid stands where a small mistake ends.
constexpr float NearestBush = 35;
constexpr float NearestSolid = 95;
constexpr float Farthest = 950;
constexpr float SignedRadius = 560;
constexpr float FlaggedJumpHeight = 9;
constexpr float CrowdSetback = 48;
constexpr float TentSetback = 125;
constexpr float LandmarkSetback = 190;
constexpr float LandmarkSpacing = 1900;

void Plant(Track& track, SceneryKind kind, Vector point, Vector forward, float scale = 1) {
    const Proportions size = ProportionsOf(kind);
    point.Y = track.GroundHeight(point);
    track.Props.push_back(
        {kind, Standing(point, forward), size.Height * scale, size.Radius * scale, size.SolidRadius * scale});
}

/// Faces the road from one side (-1 or 1), in place of what grew there. Nothing is built on a slope or another road.
void Build(Track& track, SceneryKind kind, float distance, float side, float setback) {
    const TrackSample sample = track.SampleAt(distance);
    const float offset = side * (sample.HalfWidth + setback);
    const Vector point = sample.PointAt(offset);
    const float radius = ProportionsOf(kind).Radius;
    const auto rise = [&](Vector way) {
        return std::abs(track.GroundHeight(point + way * radius) - track.GroundHeight(point - way * radius));
    };
    // If the nearest road is more than a unit closer than the intended offset, the point has come
    // too near another stretch. The second test adds the height differences across the footprint
    // in X and Z: a tent of radius 30 is refused when they total more than 18.
    if (std::abs(track.Locate(point).Offset) < std::abs(offset) - 1 || rise(VectorX) + rise(VectorZ) > radius * 0.6F)
        return;
    // This relies on the order of SceneryKind: the kinds up to Bush count as growth, while later
    // ones such as flags and crowds stay.
    std::erase_if(track.Props, [&](const Scenery& prop) {
        return prop.Kind <= Bush && Level(prop.Matrix.Translation - point).Length() < radius + prop.Radius;
    });
    Plant(track, kind, point, sample.Right * side);
}

void PlantPlot(Track& track, int column, int row) {
    const Vegetation vegetation = VegetationOf(track.Theme);
    const auto chance = [&](int layer) { return Scatter(column, row, layer); };
    // The shift stays below two cells in a plot of three, so plants of adjoining plots remain more
    // than one cell apart.
    const Vector point =
        track.Land.VertexAt(column, row) + Vector{chance(1), 0, chance(2)} * (Terrain::CellSize * (PlotCells - 1));
    const TrackPosition position = track.Locate(point);
    const float away = std::abs(position.Offset) - track.SampleAt(position.Distance).HalfWidth;
    // Rolling makes thickets and clearings, and the last factor thins growth with distance. In a
    // forest with Rolling at 0.5, density is 0.96 at 95 units from the edge and 0.24 at 950.
    // Values above 1 simply fill the plot.
    const float density = vegetation.Density * (0.4F + 1.2F * Rolling(point, 600, 3)) * (1.3F - away / Farthest);
    const bool onRock = track.Land.Surfaces[track.Land.IndexOf(column + 1, row + 1)] == Surface::Rock;
    if (away < NearestBush || away > Farthest || onRock || chance(3) > density)
        return;
    // Scatter stays below 1, so the index runs from 0 to 5 and never past the end.
    const SceneryKind kind = vegetation.Kinds[static_cast<std::size_t>(chance(4) * vegetation.Kinds.size())];
    // Nearer than NearestSolid, a plot that drew another kind stays empty instead of getting a
    // bush.
    if (away > NearestSolid || kind == Bush)
        Plant(track, kind, point, ForwardOf(chance(5) * 2 * Pi), 0.7F + 0.65F * chance(6));
}

void MarkRoadside(Track& track) {
    const std::size_t count = track.Samples.size();
    for (std::size_t i = 0; i < count; i++) {
        const TrackSample& sample = track.Samples[i];
        const auto beside = [&](float side, float away) { return sample.PointAt(side * (sample.HalfWidth + away)); };

        if (std::abs(sample.Curvature) > 1 / SignedRadius) {
            // Positive curvature bends to the right, so the outside is then the left, and the
            // arrow there points right.
            const float outside = sample.Curvature > 0 ? -1 : 1;
            if (i % 14 == 0)
                Plant(track, outside < 0 ? ArrowRight : ArrowLeft, beside(outside, 38),
                      sample.Forward + sample.Right * (outside * 0.6F));
            else if (i % 14 % 4 == 3)
                Plant(track, Bale, beside(outside, 30), sample.Forward);
        }

        // Greater than the next sample but only at least equal to the previous one: of several
        // equal heights in a row, just the last is flagged.
        const bool lip = sample.JumpHeight > FlaggedJumpHeight &&
                         sample.JumpHeight >= track.Samples[(i + count - 1) % count].JumpHeight &&
                         sample.JumpHeight > track.Samples[(i + 1) % count].JumpHeight;
        const std::size_t fromLine = std::min(i, count - i);
        if (lip || (fromLine > 0 && fromLine <= 40 && fromLine % 10 == 0))
            for (const float side : {-1.0F, 1.0F})
                Plant(track, Flag, beside(side, 12), sample.Forward);
    }
}

void BuildVenue(Track& track) {
    for (const float side : {-1.0F, 1.0F}) {
        for (const float distance : {-135.0F, -65.0F, 65.0F, 135.0F, 205.0F})
            Build(track, Crowd, distance, side, CrowdSetback);
        // The shift staggers the two sides, so the tents meant for 120 stand at 90 on the left and
        // 150 on the right.
        for (const float distance : {-110.0F, 120.0F, 260.0F})
            Build(track, Tent, distance + side * 30, side, TentSetback);
    }
    for (const Matrix34& spot : track.PhotoSpots) {
        const TrackPosition position = track.Locate(spot.Translation);
        for (const float ahead : {0.0F, 70.0F})
            Build(track, Crowd, position.Distance + ahead, std::copysign(1.0F, position.Offset), CrowdSetback);
    }
    // Landmarks stand opposite the side the racing line takes. A track 5000 long has them tried at
    // 950, 2850 and 4750.
    for (float distance = LandmarkSpacing / 2; distance < track.Length; distance += LandmarkSpacing)
        Build(track, Landmark, distance, track.SampleAt(distance).RacingLine > 0 ? -1 : 1, LandmarkSetback);
}

} // namespace

void PlantScenery(Track& track) {
    for (int row = 0; row + PlotCells < track.Land.Rows; row += PlotCells)
        for (int column = 0; column + PlotCells < track.Land.Columns; column += PlotCells)
            PlantPlot(track, column, row);
    MarkRoadside(track);
    BuildVenue(track);
}

} // namespace Korvane::Runtime
