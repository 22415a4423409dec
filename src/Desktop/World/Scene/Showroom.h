#pragma once

#include "Desktop/World/Scene/Cast.h"

namespace Korvane::Desktop {

// A menu scene is a dark studio with a polished floor.

/// The walls round an eye at the origin, drawn like a sky.
LitMesh BuildShowroomWalls();
/// Adds the vehicles and riders that the lens sees, each on a lit stand.
void GatherShowroom(Cast& cast, Figures& figures, const Runtime::WorldSnapshot& world, const Lens& lens);

} // namespace Korvane::Desktop
