#pragma once

#include "Host/Vector.h"

// Point-in-volume tests. A point on the surface is outside.

namespace Korvane {

struct Box {
    Vector Center;
    Vector Extents; ///< Half sizes.

    bool Intersect(Vector position) const {
        const Vector offset = position - Center;
        return std::abs(offset.X) < Extents.X && std::abs(offset.Y) < Extents.Y && std::abs(offset.Z) < Extents.Z;
    }
};

/// Everything on the side that the normal points to.
struct Plane {
    Plane(Vector position, Vector normal) : Normal(normal), Distance(normal.Dot(position)) {}

    bool Intersect(Vector position) const { return Normal.Dot(position) > Distance; }

    Vector Normal;
    float Distance;
};

struct Sphere {
    Vector Center;
    float Range = 0;

    bool Intersect(Vector position) const { return Center.DistanceTo(position) < Range; }
};

} // namespace Korvane
