#pragma once

#include <cstddef>
#include <string_view>

namespace Korvane::Runtime {

/// A bound on what a file grows into while it is read: the files it includes, the styles it names, the shapes it
/// builds. Each step is counted before it is taken, so that a file is refused before it takes the time or the memory.
class GrowthLimit {
public:
    /// `what` completes "more than `most`", as in "corners" or "lines in a model and its includes".
    constexpr GrowthLimit(std::size_t most, std::string_view what) : Most(most), What(what) {}

    /// Counts `amount` more. Throws `std::invalid_argument` when that passes the bound.
    void Take(std::size_t amount);
    /// Throws as `Take` would, but counts nothing: for what is counted exactly once it is built.
    void Expect(std::size_t amount) const;

private:
    std::size_t Most;
    std::string_view What;
    std::size_t Taken = 0;
};

} // namespace Korvane::Runtime
