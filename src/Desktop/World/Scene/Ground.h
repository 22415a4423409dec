#pragma once

#include "Desktop/World/Scene/Look.h"
#include "Desktop/World/Scene/Patch.h"

namespace Korvane::Desktop {

// The surfaces of a patch. Their texture places are meant for the pictures of Grain.h.

LitMesh BuildLand(const Runtime::Track& track, const Look& look, const Patch& patch, Detail detail);
/// With its verges and kerbs.
LitMesh BuildRoad(const Runtime::Track& track, const Look& look, const Patch& patch, Detail detail);

} // namespace Korvane::Desktop
