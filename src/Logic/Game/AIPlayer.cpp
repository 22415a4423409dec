/*
 * Keeps the vehicles an opponent may ride and draws one at random from those whose class is
 * available.
 */
#include "Logic/Game/AIPlayer.h"

#include <algorithm>

namespace Korvane {

void AIPlayer::AddCar(const CarClass& carClass, const Car* car, int skin) {
    if (car)
        Classes.push_back({.Class = &carClass, .Car = car, .Skin = skin});
}

std::optional<CarChoice> AIPlayer::GetCar(std::span<CarClass* const> availableClasses, RandomSource& random) const {
    std::vector<CarChoice> options;
    // A class that is listed twice among the available ones puts its choices in twice.
    for (const CarChoice& choice : Classes)
        options.insert(options.end(), std::ranges::count(availableClasses, choice.Class), choice);
    if (options.empty())
        return std::nullopt;
    return random.Take(options);
}

} // namespace Korvane
