#pragma once

#include <cstdint>
#include <vector>

namespace Korvane::Desktop {

inline constexpr int GrainSize = 256;

// Square grey pictures that repeat, in four bytes a pixel. They lighten or darken the ground from their middle grey.

std::vector<std::uint32_t> MakeSoilGrain();
/// Ruts and tyre marks, which run from top to bottom.
std::vector<std::uint32_t> MakeRoadGrain();

} // namespace Korvane::Desktop
