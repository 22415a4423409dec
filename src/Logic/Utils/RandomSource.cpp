#include "Logic/Utils/RandomSource.h"

namespace Korvane {

double RandomSource::Fraction() {
    // SplitMix64, whose top 53 bits fill a double exactly.
    std::uint64_t bits = State += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

int RandomSource::Between(int low, int high) {
    return low + static_cast<int>(Index(high - low + 1));
}

std::size_t RandomSource::Index(std::size_t count) {
    return static_cast<std::size_t>(Fraction() * static_cast<double>(count));
}

} // namespace Korvane
