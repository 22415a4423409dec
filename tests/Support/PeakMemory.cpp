/*
 * Compares the process's peak resident memory before and after an action; Linux gives it in
 * kilobytes, and since a peak cannot fall, the difference is never negative.
 */
#include "Support/PeakMemory.h"

#include <sys/resource.h>

namespace Korvane::Testing {
namespace {

std::size_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    constexpr std::size_t BytesPerUnit = 1024;
    return static_cast<std::size_t>(usage.ru_maxrss) * BytesPerUnit;
}

} // namespace

std::size_t PeakMemoryGrowth(const std::function<void()>& action) {
    const std::size_t before = PeakMemory();
    action();
    return PeakMemory() - before;
}

} // namespace Korvane::Testing
