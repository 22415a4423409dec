#pragma once

#include "Host/Matrix34.h"
#include "Host/Vector.h"

#include <array>
#include <string>
#include <vector>

namespace Korvane::Runtime {

enum class TrackTheme { Meadow, Forest, Desert, Canyon, Snow };
enum class TimeOfDay { Morning, Noon, Evening };

/// A cut across the road. The road is the strip that joins the cuts, the last to the first.
struct TrackSample {
    Vector Position; ///< The middle of the road, on its surface.
    Vector Forward;  ///< Level, of length 1.
    Vector Right;    ///< Level, of length 1.
    float HalfWidth = 0;
    float Bank = 0;       ///< How far the road rises with each unit to the right.
    float JumpHeight = 0; ///< How much of the height is a ramp that stands on the land.
    float Curvature = 0;  ///< Radians a unit; positive turns right.
    float RacingLine = 0; ///< How far right of the middle the quick way lies.

    /// On both sides a verge leads from the road's edge down into the terrain.
    static constexpr float VergeWidth = 45;
    static constexpr float VergeDrop = 7;

    /// The surface of road or verge, `offset` to the right of the middle.
    Vector PointAt(float offset) const;
    /// The left verge's foot, the left edge, the right edge and the right verge's foot.
    std::array<Vector, 4> GetProfile() const;
};

enum class Surface { Road, Soil, Rock };

/// The land as a grid of heights; it runs just below the road. Each cell is two triangles, split from
/// (column + 1, row) to (column, row + 1).
struct Terrain {
    static constexpr float CellSize = 40;

    Vector Origin;   ///< Of column 0 and row 0. Columns run along X and rows along Z.
    int Columns = 0; ///< Of vertices, as are the rows.
    int Rows = 0;
    // One value a vertex, row by row.
    std::vector<float> Heights;
    std::vector<Surface> Surfaces;
    std::vector<int> NearestSamples;

    std::size_t IndexOf(int column, int row) const { return static_cast<std::size_t>(row * Columns + column); }
    Vector VertexAt(int column, int row) const {
        return {Origin.X + static_cast<float>(column) * CellSize, Heights[IndexOf(column, row)],
                Origin.Z + static_cast<float>(row) * CellSize};
    }
    float HeightAt(Vector point) const;
};

enum class SceneryKind {
    Pine,
    LeafTree,
    Cactus,
    Rock,
    Bush,
    Flag,      ///< Beside jumps and the start.
    Bale,      ///< Along the outside of bends.
    ArrowLeft, ///< A sign whose face looks along its `Direction`, at the riders who come towards a bend.
    ArrowRight,
    Crowd, ///< Behind a hoarding, which faces along its `Direction`.
    Tent,
    Landmark, ///< Each theme has its own: a windmill, a tower, a butte.
};

struct Scenery {
    SceneryKind Kind = SceneryKind::Bush;
    Matrix34 Matrix; ///< Upright and unscaled, with its origin on the ground.
    float Height = 0;
    float Radius = 0;      ///< Of the whole thing.
    float SolidRadius = 0; ///< Of what stops a vehicle, such as a trunk; 0 when it can be ridden through.
};

/// A checkpoint. The first is the start and finish line.
struct Gate {
    Matrix34 Matrix; ///< On the middle of the road; the race runs against its `Direction`.
    float HalfWidth = 0;
    float Distance = 0; ///< Along the lap.
};

/// Where a point lies, seen from the road.
struct TrackPosition {
    float Distance = 0; ///< Along the lap, from the line.
    float Offset = 0;   ///< To the right of the middle.
};

/// A closed circuit with the land round it. It never changes once it is built.
struct Track {
    std::string Name;
    TrackTheme Theme = TrackTheme::Meadow;
    TimeOfDay Time = TimeOfDay::Noon;
    float Length = 0;
    /// Evenly spaced, about ten units apart. The first lies on the line.
    std::vector<TrackSample> Samples;
    Terrain Land;
    std::vector<Scenery> Props;
    std::vector<Gate> Gates;
    std::vector<Matrix34> PhotoSpots;

    float GetSpacing() const { return Length / static_cast<float>(Samples.size()); }
    /// Any distance will do: it is taken round the lap.
    TrackSample SampleAt(float distance) const;
    /// On the road, tilted with it and facing the way of the race.
    Matrix34 MatrixAt(TrackPosition position) const;
    TrackPosition Locate(Vector point) const;
    /// The same, searching from a sample near the point.
    TrackPosition LocateFrom(int sample, Vector point) const;
    /// The shorter way along the lap; negative when `to` lies behind.
    float DistanceBetween(float from, float to) const;
    /// The higher of road and terrain: what is seen and what is ridden on.
    float GroundHeight(Vector point) const;
};

} // namespace Korvane::Runtime
