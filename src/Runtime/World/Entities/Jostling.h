#pragma once

#include <memory>
#include <vector>

namespace Korvane::Runtime {

class WorldVehicle;

/// Shoulders apart the vehicles that touch. A ghost cannot be slowed, so a rigid contact with one would be like
/// hitting a wall; here both slip sideways, and a rider who runs into the back of another loses a little speed.
void Jostle(const std::vector<std::shared_ptr<WorldVehicle>>& vehicles);

} // namespace Korvane::Runtime
