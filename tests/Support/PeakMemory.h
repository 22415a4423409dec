#pragma once

#include <cstddef>
#include <functional>

namespace Korvane::Testing {

/// How far the process's peak memory rose while `action` ran, in bytes: none when it stayed below an earlier peak,
/// so a small figure proves only that the action did not take much more than the process had taken before.
std::size_t PeakMemoryGrowth(const std::function<void()>& action);

} // namespace Korvane::Testing
