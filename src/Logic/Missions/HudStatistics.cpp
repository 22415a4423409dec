/*
 * Folding raises a stored maximum but never lowers it, and leaves New standing, whereas the
 * counters are lost at each fold and must be read before it.
 */
#include "Logic/Missions/HudStatistics.h"

#include <algorithm>

namespace Korvane {
namespace {

constexpr double SecondsBetweenFolds = 3;

} // namespace

void HudStatistics::Fold(double elapsedTime, bool forced) {
    SteamStatsTimer += elapsedTime;
    // At exactly three seconds it still waits, unless forced.
    if (SteamStatsTimer <= SecondsBetweenFolds && !forced)
        return;
    SteamStatsTimer = 0;
    for (Maximum* maximum : {&CarMaxCrashSpeed, &CarMaxSpeed, &CarMaxFlytime, &CharMaxFlytime})
        maximum->Stored = std::max(maximum->Stored, maximum->New);
    Counted = {};
}

} // namespace Korvane
