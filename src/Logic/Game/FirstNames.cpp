/*
 * Draws first names from one pool per list and refills a pool only when it is empty. The pools
 * hold views into the constant arrays, so names already handed out stay valid after `Reset`.
 */
#include "Logic/Game/FirstNames.h"

namespace Korvane {

std::string_view FirstNames::GetRandomName(bool isFemale) {
    std::vector<std::string_view>& pool = isFemale ? FemalePool : MalePool;
    if (pool.empty())
        pool = FillNamesPool(isFemale);
    return Random.Take(pool);
}

std::vector<std::string_view> FirstNames::FillNamesPool(bool isFemale) {
    if (isFemale)
        return {std::begin(Names_Female), std::end(Names_Female)};
    return {std::begin(Names_Male), std::end(Names_Male)};
}

void FirstNames::Reset() {
    MalePool.clear();
    FemalePool.clear();
}

} // namespace Korvane
