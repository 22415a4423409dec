#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Korvane {

/// The game's one source of chance. A seed gives the same draws with every standard library.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : State(seed) {}

    /// From 0 up to, but not including, 1.
    double Fraction();
    /// A whole number from `low` to `high`, both included.
    int Between(int low, int high);
    /// A position in a list of `count` items, which must not be empty.
    std::size_t Index(std::size_t count);

    /// Takes any one item out of a list, which must not be empty.
    template <class Item>
    Item Take(std::vector<Item>& list) {
        const auto drawn = list.begin() + Index(list.size());
        Item item = std::move(*drawn);
        list.erase(drawn);
        return item;
    }

private:
    std::uint64_t State;
};

} // namespace Korvane
