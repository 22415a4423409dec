/*
 * Cuts a track's terrain into squares and hands out the road stretches and props to the squares
 * they stand on. The squares are made row by row, so the one under a point is found by arithmetic
 * alone, without a search.
 */
#include "Desktop/World/Scene/Patch.h"

namespace Korvane::Desktop {
namespace {

using Runtime::Terrain;

/// How far a road, a crown or a shadow reaches out of the patch that it belongs to.
constexpr float Overhang = 160;

// Visits Cells + 1 vertices a side, 13 for 12 cells, so neighbours share a border; the terrain's
// far edge can cut this short. X and Z of high end up as those of the last vertex, while Y
// collects the extremes.
Patch MeasurePatch(const Terrain& land, int column, int row) {
    Vector low = land.VertexAt(column, row);
    Vector high = low;
    for (int z = row; z <= std::min(row + Patch::Cells, land.Rows - 1); z++) {
        for (int x = column; x <= std::min(column + Patch::Cells, land.Columns - 1); x++) {
            const Vector vertex = land.VertexAt(x, z);
            low.Y = std::min(low.Y, vertex.Y);
            high = {vertex.X, std::max(high.Y, vertex.Y), vertex.Z};
        }
    }
    return {.Column = column, .Row = row, .Center = (low + high) / 2, .Radius = low.DistanceTo(high) / 2 + Overhang};
}

} // namespace

// Height is ignored: the result is 0 anywhere above or below the square.
float Patch::DistanceTo(Vector point) const {
    const auto outside = [](float offset) { return std::max(0.0F, std::abs(offset) - Terrain::CellSize * Cells / 2); };
    return std::hypot(outside(point.X - Center.X), outside(point.Z - Center.Z));
}

std::vector<Patch> CutIntoPatches(const Runtime::Track& track) {
    const Terrain& land = track.Land;
    std::vector<Patch> patches;
    // A patch needs at least one cell: with 25 columns, patches start at 0 and 12 but not at 24.
    for (int row = 0; row + 1 < land.Rows; row += Patch::Cells)
        for (int column = 0; column + 1 < land.Columns; column += Patch::Cells)
            patches.push_back(MeasurePatch(land, column, row));

    const int patchesInRow = patches.back().Column / Patch::Cells + 1;
    const auto patchAt = [&](Vector point) -> Patch& {
        const Vector place = (point - land.Origin) / (Terrain::CellSize * Patch::Cells);
        return patches.at(
            static_cast<std::size_t>(static_cast<int>(place.Z) * patchesInRow + static_cast<int>(place.X)));
    };
    // Going upwards puts sample 0 at the front of its patch's list, where Props looks for the
    // start.
    for (std::size_t i = 0; i < track.Samples.size(); i += Patch::SamplesInStretch)
        patchAt(track.Samples[i].Position).Stretches.push_back(i);
    for (const Runtime::Scenery& prop : track.Props)
        patchAt(prop.Matrix.Translation).Props.push_back(&prop);
    return patches;
}

} // namespace Korvane::Desktop
