/*
 * Builds the land and the road of one patch as lit meshes, coarser or finer by the detail asked
 * for. Land is made of separately coloured triangles on the track's height grid, with skirts
 * hanging from the patch's edges. The road is a row of cuts across the track, joined into a grid,
 * with kerbs laid on top in bends. Light goes into the vertex colours here, so a change of `Look`
 * needs a new mesh. A builder gives its result away and serves for a single `Build`.
 */
#include "Desktop/World/Scene/Ground.h"

#include "Runtime/World/Tracks/Noise.h"

namespace Korvane::Desktop {
namespace {

using namespace Runtime;

// How many units one repeat of a texture covers.
constexpr float SoilGrainSize = 190;
constexpr float RoadGrainWidth = 110;
constexpr float RoadGrainLength = 420;

constexpr float RockLayerHeight = 34;
constexpr float SkirtDepth = 45;
/// Within this of the road, coarse land is lowered so that it does not cover it.
constexpr float RoadsideWidth = 190;
constexpr float KerbedRadius = 950;
constexpr Color KerbRed = Rgb(0xD8352A);
constexpr Color KerbWhite = Rgb(0xF4F1EA);

// The texture follows the place in the world, so the grain runs on unbroken from one triangle or
// patch to the next.
LitVertex OnSoil(Vector point, Color tint) {
    return {point, tint, point.X / SoilGrainSize, point.Z / SoilGrainSize};
}

class LandBuilder {
public:
    // Each step of detail doubles the stride: 0, 1 and 2 give 1, 2 and 4 cells. `Patch::Cells` has
    // to be a multiple of it, or the last cells would reach into the next patch.
    LandBuilder(const Track& track, const Look& look, Detail detail)
        : Circuit(track), Style(look), Stride(1 << static_cast<int>(detail)) {}

    LitMesh Build(const Patch& patch) {
        for (int z = 0; z < Patch::Cells; z += Stride)
            for (int x = 0; x < Patch::Cells; x += Stride)
                AddCell(patch.Column + x, patch.Row + z);
        // Skirts hide the cracks towards neighbours of another detail.
        for (int i = 0; i < Patch::Cells; i += Stride) {
            const auto corner = [&](int x, int z) { return CornerAt(patch.Column + x, patch.Row + z); };
            // Opposite edges are walked in opposite directions, so that all four skirts face
            // outwards.
            AddSkirt(corner(i, 0), corner(i + Stride, 0));
            AddSkirt(corner(i + Stride, Patch::Cells), corner(i, Patch::Cells));
            AddSkirt(corner(0, i + Stride), corner(0, i));
            AddSkirt(corner(Patch::Cells, i), corner(Patch::Cells, i + Stride));
        }
        return std::move(Result);
    }

private:
    Vector CornerAt(int column, int row) const {
        // Past the last column or row the corner is held at the border. Cells there collapse to
        // triangles without area, which `AddFacet` drops.
        Vector corner =
            Circuit.Land.VertexAt(std::min(column, Circuit.Land.Columns - 1), std::min(row, Circuit.Land.Rows - 1));
        // A stride of 4 lowers the corner by 16; at full detail the land keeps its true height.
        if (Stride > 1 && std::abs(Circuit.Locate(corner).Offset) < RoadsideWidth)
            corner.Y -= static_cast<float>(Stride * Stride);
        return corner;
    }

    void AddCell(int column, int row) {
        const Vector nextInX = CornerAt(column + Stride, row);
        const Vector nextInZ = CornerAt(column, row + Stride);
        // Both triangles wind so that their normals point up. The different layers, 21 and 22,
        // give the halves of a cell different shades.
        AddFacet(CornerAt(column, row), nextInZ, nextInX, Scatter(column, row, 21));
        AddFacet(nextInX, nextInZ, CornerAt(column + Stride, row + Stride), Scatter(column, row, 22));
    }

    void AddFacet(Vector first, Vector second, Vector third, float chance) {
        const Vector normal = (second - first).Cross(third - first).Normalize();
        if (normal == VectorZero)
            return;
        const Vector middle = (first + second + third) / 3;
        // One random blend for each 34 units of height: a middle at 50 is in layer 1, one at -10
        // in layer -1. Neighbouring facets of the same height thus form level bands in the rock.
        const float layer = Scatter(static_cast<int>(std::floor(middle.Y / RockLayerHeight)), 0, 23);
        const Color rock = Mix(Style.Land.Rock, Style.Land.RockLayer, layer);
        // Soil on slopes up to about 28 degrees, bare rock from about 39, and a blend between.
        const Color paint = Mix(rock, Style.SoilAt(middle), SmoothStep(0.78F, 0.88F, normal.Y));
        const Color tint = Style.Daylight.OnMatt(Brighten(paint, 0.975F + 0.05F * chance), normal);
        Result.AddPolygon({OnSoil(first, tint), OnSoil(second, tint), OnSoil(third, tint)});
    }

    void AddSkirt(Vector from, Vector to) {
        // Lit as level ground and not as the upright wall it is, so that it does not stand out
        // from the land above.
        const Color tint = Style.Daylight.OnMatt(Style.SoilAt(from), VectorY);
        const Vector down = VectorY * -SkirtDepth;
        Result.AddPolygon({OnSoil(from, tint), OnSoil(to, tint), OnSoil(to + down, tint), OnSoil(from + down, tint)});
    }

    const Track& Circuit;
    const Look& Style;
    int Stride;
    LitMesh Result;
};

/// A line along the road, and the colour on it.
struct Lane {
    float Offset;
    Color Paint;
};

class RoadBuilder {
public:
    RoadBuilder(const Track& track, const Look& look, Detail detail)
        : Circuit(track), Style(look), Fine(detail == Detail::Close) {}

    LitMesh Build(const Patch& patch) {
        for (const std::size_t first : patch.Stretches) {
            // The last stretch ends at `Samples.size()`, which `At` wraps to the first sample, and
            // so the loop closes.
            const std::size_t last = std::min(first + Patch::SamplesInStretch, Circuit.Samples.size());
            const bool ramp = At(first).JumpHeight + At(last).JumpHeight > 0;
            // A fine stretch has twice the cuts, and a ramp twice as many again. A stretch needs
            // at least 4 samples, or the step could become 0 and the loop below would never end.
            const std::size_t step = Patch::SamplesInStretch / (Fine ? 2 : 1) / (ramp ? 2 : 1);
            const std::uint32_t start = Result.NextIndex();
            for (std::size_t i = first; i < last; i += step)
                AddCut(i);
            // The cut at `last` is added whatever the step, so that stretches meet. It is an
            // argument and so is in place before the grid is joined; kerbs come afterwards because
            // the grid's vertices must follow one another without a gap.
            Result.JoinGrid(start, AddCut(last));
            // The first sample decides for the whole stretch: a bend of radius 500 gets kerbs, one
            // of 1000 does not.
            if (Fine && std::abs(At(first).Curvature) > 1 / KerbedRadius)
                for (std::size_t i = first; i < last; i++)
                    AddKerbs(i);
        }
        return std::move(Result);
    }

private:
    const TrackSample& At(std::size_t index) const { return Circuit.Samples[index % Circuit.Samples.size()]; }

    /// From the middle outwards, on the left (-1) or the right (1).
    std::vector<Lane> GetLanes(const TrackSample& sample, float side) const {
        const ThemeColors& colors = Style.Land;
        const float edge = sample.HalfWidth;
        const Vector roadside = sample.PointAt(side * edge);
        const Color soil = Style.SoilAt(roadside);
        const float foot = edge + TrackSample::VergeWidth;
        if (!Fine)
            return {{edge - 8, colors.Road}, {edge, colors.RoadEdge}, {edge + 8, soil}, {foot, soil}};
        // The frayed edge wanders with the place. With a half width of 40 and a fray of 7 the
        // lanes lie at 20, 35, 40, 46 and 47, then the foot; the narrow step from 46 to 47 makes a
        // crisp border. Offsets must grow outwards or the strips fold over, so the half width has
        // to be above 10.
        const float fray = 5 + 5 * Rolling(roadside, 28, 31);
        return {{edge / 2, Brighten(colors.Road, 0.93F + 0.14F * Rolling(roadside, 90, 32))},
                {edge - 5, Brighten(colors.Road, 1.04F)},
                {edge, colors.RoadEdge},
                {edge + fray - 1, Mix(colors.RoadEdge, colors.Road, 0.3F)},
                {edge + fray, Brighten(soil, 0.88F)},
                {foot, soil}};
    }

    /// Returns the number of its vertices.
    std::uint32_t AddCut(std::size_t index) {
        const TrackSample& sample = At(index);
        const std::vector<Lane> left = GetLanes(sample, -1);
        // Reversed and negated, so that the vertices of a cut run from the left foot to the right
        // one. The middle vertex lies on the racing line, not on the centre, and each cut has the
        // same number: 13 when fine, else 9.
        for (auto lane = left.rbegin(); lane != left.rend(); ++lane)
            Result.Vertices.push_back(MakeVertex(index, {-lane->Offset, lane->Paint}));
        const float wear = 0.84F + 0.1F * Rolling(sample.Position, 120, 33);
        Result.Vertices.push_back(MakeVertex(index, {sample.RacingLine, Brighten(Style.Land.Road, wear)}));
        for (const Lane& lane : GetLanes(sample, 1))
            Result.Vertices.push_back(MakeVertex(index, lane));
        return static_cast<std::uint32_t>(2 * left.size() + 1);
    }

    void AddKerbs(std::size_t index) {
        constexpr float Width = 5;
        constexpr float Lift = 0.4F;
        const Color paint = index % 2 == 0 ? KerbRed : KerbWhite;
        for (const float side : {-1.0F, 1.0F}) {
            const auto corner = [&](std::size_t cut, float across) {
                LitVertex vertex =
                    MakeVertex(cut, {side * (At(cut).HalfWidth - Width / 2) + across * Width / 2, paint});
                vertex.Position.Y += Lift;
                return vertex;
            };
            Result.AddPolygon({corner(index, -1), corner(index, 1), corner(index + 1, 1), corner(index + 1, -1)});
        }
    }

    LitVertex MakeVertex(std::size_t index, Lane lane) const {
        // Slopes along the road are lit as if they were steeper, so that a rider sees the ramps coming.
        constexpr float Emphasis = 1.8F;
        const TrackSample& sample = At(index);
        // Adding the size before taking 1 away keeps index 0 from running below zero; `At` wraps
        // it to the last sample.
        Vector along = At(index + 1).PointAt(lane.Offset) - At(index + Circuit.Samples.size() - 1).PointAt(lane.Offset);
        along.Y *= Emphasis;
        const Vector across = sample.PointAt(lane.Offset + 1) - sample.PointAt(lane.Offset - 1);
        // Rounded so that the texture meets itself where the lap closes: a length of 4000 gives 10
        // repeats. The index is left unwrapped below, so the closing cut gets 10 and not 0, which
        // would squeeze the whole texture backwards into the last stretch.
        const float repeats = std::round(Circuit.Length / RoadGrainLength);
        // Only the normal uses the steeper slope; the position is the true one. Across the road
        // the texture is measured from the racing line, so the ruts follow it through the bends.
        return {sample.PointAt(lane.Offset), Style.Daylight.OnMatt(lane.Paint, across.Cross(along).Normalize()),
                (lane.Offset - sample.RacingLine) / RoadGrainWidth,
                repeats * static_cast<float>(index) / static_cast<float>(Circuit.Samples.size())};
    }

    // Held by reference, so the track and the look must outlive the builder.
    const Track& Circuit;
    const Look& Style;
    bool Fine;
    LitMesh Result;
};

} // namespace

LitMesh BuildLand(const Track& track, const Look& look, const Patch& patch, Detail detail) {
    return LandBuilder(track, look, detail).Build(patch);
}

LitMesh BuildRoad(const Track& track, const Look& look, const Patch& patch, Detail detail) {
    return RoadBuilder(track, look, detail).Build(patch);
}

} // namespace Korvane::Desktop
