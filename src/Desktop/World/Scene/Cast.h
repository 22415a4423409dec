#pragma once

#include "Desktop/World/Scene/Figures.h"
#include "Desktop/World/Scene/Lens.h"
#include "Desktop/World/Scene/Look.h"

namespace Korvane::Desktop {

/// All that moves in one picture, in the order of drawing.
struct Cast {
    void Clear();

    LitMesh OnGround; ///< Shadows on a track, and mirror images in the showroom.
    LitMesh Solid;
    LitMesh Blended;
};

/// Adds what the lens sees of a race.
void GatherRace(Cast& cast, Figures& figures, const Runtime::WorldSnapshot& world, const Look& look, const Lens& lens);

} // namespace Korvane::Desktop
