#pragma once

#include "Desktop/World/Scene/Look.h"

namespace Korvane::Desktop {

/// The sky with sun, clouds and far mountains, round an eye at the origin. It is drawn in its own order, blended.
LitMesh BuildSky(const Look& look, int seed);

} // namespace Korvane::Desktop
