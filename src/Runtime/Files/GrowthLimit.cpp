/*
 * Adds up amounts against a fixed bound and throws before the sum can pass it.
 */
#include "Runtime/Files/GrowthLimit.h"

#include <stdexcept>
#include <string>

namespace Korvane::Runtime {

void GrowthLimit::Take(std::size_t amount) {
    Expect(amount);
    Taken += amount;
}

void GrowthLimit::Expect(std::size_t amount) const {
    // Taken never exceeds Most, so this subtraction cannot wrap round, while Taken + amount could.
    if (amount > Most - Taken)
        throw std::invalid_argument("more than " + std::to_string(Most) + " " + std::string(What));
}

} // namespace Korvane::Runtime
