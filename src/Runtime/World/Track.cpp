/*
 * Turns places along the lap into points in the world and back. SampleAt blends the two cuts round
 * a distance, and MatrixAt builds on it. Locate goes the other way, with the terrain grid giving
 * it a cut to start from. GroundHeight uses both directions to set the road's surface against the
 * land.
 */
#include "Runtime/World/Track.h"

#include "Runtime/World/Geometry.h"

namespace Korvane::Runtime {
namespace {

/// Where a point lies on the terrain's grid. Points beyond it count as on its rim.
struct GridPoint {
    int Column;
    int Row;
    float AlongX;
    float AlongZ;
};

GridPoint FindCell(const Terrain& land, Vector point) {
    const auto cells = [](float span, int vertices) {
        // In this order a position that is not a number ends up at 0.
        return std::min(std::max(0.0F, span / Terrain::CellSize), static_cast<float>(vertices) - 1.001F);
    };
    const float x = cells(point.X - land.Origin.X, land.Columns);
    const float z = cells(point.Z - land.Origin.Z, land.Rows);
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(z);
    return {column, row, x - static_cast<float>(column), z - static_cast<float>(row)};
}

} // namespace

Vector TrackSample::PointAt(float offset) const {
    const float onRoad = std::clamp(offset, -HalfWidth, HalfWidth);
    // 0 on the road and 1 at the verge's foot. With a half width of 20 and a jump of 3, an offset
    // of 42.5 is halfway down, 0.5 * (3 + 7) = 5 below the banked road.
    const float downVerge = std::abs(offset - onRoad) / VergeWidth;
    return Position + Right * offset + VectorY * (Bank * offset - downVerge * (JumpHeight + VergeDrop));
}

std::array<Vector, 4> TrackSample::GetProfile() const {
    return {PointAt(-HalfWidth - VergeWidth), PointAt(-HalfWidth), PointAt(HalfWidth), PointAt(HalfWidth + VergeWidth)};
}

float Terrain::HeightAt(Vector point) const {
    const auto [column, row, x, z] = FindCell(*this, point);
    const float nextInX = Heights[IndexOf(column + 1, row)];
    const float nextInZ = Heights[IndexOf(column, row + 1)];
    // The cell's diagonal is where x + z is 1. In each triangle the three weights add up to 1, and
    // both give the same height on the diagonal, so there is no step between them.
    if (x + z <= 1)
        return Heights[IndexOf(column, row)] * (1 - x - z) + nextInX * x + nextInZ * z;
    return Heights[IndexOf(column + 1, row + 1)] * (x + z - 1) + nextInX * (1 - z) + nextInZ * (1 - x);
}

TrackSample Track::SampleAt(float distance) const {
    // With 100 samples on a lap of 1000, a distance of -30 becomes 0.97 of the lap, or place 97.
    const float place = (distance / Length - std::floor(distance / Length)) * static_cast<float>(Samples.size());
    const auto index = static_cast<std::size_t>(std::max(0.0F, place));
    const float share = place - static_cast<float>(index);
    // Rounding can bring the place up to the number of samples, so this index is wrapped as well.
    const TrackSample& from = Samples[index % Samples.size()];
    const TrackSample& to = Samples[(index + 1) % Samples.size()];
    return {.Position = Mix(from.Position, to.Position, share),
            .Forward = Mix(from.Forward, to.Forward, share),
            .Right = Mix(from.Right, to.Right, share),
            .HalfWidth = Mix(from.HalfWidth, to.HalfWidth, share),
            .Bank = Mix(from.Bank, to.Bank, share),
            .JumpHeight = Mix(from.JumpHeight, to.JumpHeight, share),
            .Curvature = Mix(from.Curvature, to.Curvature, share),
            .RacingLine = Mix(from.RacingLine, to.RacingLine, share)};
}

Matrix34 Track::MatrixAt(TrackPosition position) const {
    const TrackSample sample = SampleAt(position.Distance);
    const Vector point = sample.PointAt(position.Offset);
    // Looks one spacing ahead at the same offset, so the slope of hills and ramps tilts the matrix
    // too.
    const Vector forward = SampleAt(position.Distance + GetSpacing()).PointAt(position.Offset) - point;
    return Standing(point, forward, (sample.Right + VectorY * sample.Bank).Cross(forward));
}

TrackPosition Track::Locate(Vector point) const {
    const GridPoint cell = FindCell(Land, point);
    return LocateFrom(Land.NearestSamples[Land.IndexOf(cell.Column, cell.Row)], point);
}

// Stops at the first pair of cuts that fits, so the starting sample decides which stretch is found
// where the road passes close to itself.
TrackPosition Track::LocateFrom(int sample, Vector point) const {
    const int count = static_cast<int>(Samples.size());
    const auto at = [&](int index) -> const TrackSample& { return Samples[static_cast<std::size_t>(index % count)]; };
    const auto beyond = [&](int index) { return (point - at(index).Position).Dot(at(index).Forward); };

    // Walk to the two cuts that have the point between them.
    int index = sample + count;
    while (index > sample && beyond(index) < 0)
        index--;
    while (index < sample + 2 * count && beyond(index + 1) >= 0)
        index++;

    // A point 3 past one cut and 7 short of the next has a share of 3 / (3 + 7) = 0.3. The lower
    // bound avoids dividing by 0.
    const float share = std::clamp(beyond(index) / std::max(beyond(index) - beyond(index + 1), 1e-3F), 0.0F, 1.0F);
    const Vector middle = Mix(at(index).Position, at(index + 1).Position, share);
    return {(static_cast<float>(index % count) + share) * GetSpacing(),
            (point - middle).Dot(Mix(at(index).Right, at(index + 1).Right, share))};
}

float Track::DistanceBetween(float from, float to) const {
    // On a lap of 1000, from 950 to 50 is -900 + 1000 = 100. Exactly half a lap comes out as -500.
    return to - from - Length * std::floor((to - from) / Length + 0.5F);
}

float Track::GroundHeight(Vector point) const {
    const float land = Land.HeightAt(point);
    const TrackPosition position = Locate(point);
    const TrackSample sample = SampleAt(position.Distance);
    // Past the verge's foot PointAt would carry the slope on, so only the land counts there.
    if (std::abs(position.Offset) > sample.HalfWidth + TrackSample::VergeWidth)
        return land;
    return std::max(land, sample.PointAt(position.Offset).Y);
}

} // namespace Korvane::Runtime
