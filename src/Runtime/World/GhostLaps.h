#pragma once

#include "Runtime/World/GhostRun.h"
#include "Runtime/World/Stage.h"

namespace Korvane::Runtime {

/// The speed at which the quickest ghost is recorded: the one number that sets how hard the races are.
/// A single race plays the ghosts at 0.64 to 0.96 of it, and the hardest tournament at 0.85 to 1.19.
inline constexpr float GhostPace = 335;

inline constexpr int FirstGhostSlot = 2;
inline constexpr int LastGhostSlot = static_cast<int>(StartSlots.size());

/// Lap 1 is the one from the grid, and lap 2 the flying one.
std::string GhostFileName(std::string_view track, int slot, int lap);

/// Lets the autopilot ride both laps of a slot, in its lane and at its share of the pace.
/// Throws `HostError` when it does not get round.
std::array<GhostRun, 2> RideGhostLaps(const FileSystem& files, const Stage& stage, int slot);

} // namespace Korvane::Runtime
