/*
 * Orders riders by race progress, by laps or by ID. Two of the comparators drive sorts that
 * rearrange the caller's own list, so a place read earlier may no longer match it.
 */
#include "Logic/Missions/RaceOrder.h"

#include "Logic/Utils/Lists.h"

namespace Korvane {

bool RacePosition_PlayerSort(const RacePlayer* first, const RacePlayer* second) {
    if (first->Finished && second->Finished)
        return first->TrackTime < second->TrackTime;
    if (first->Finished != second->Finished)
        return first->Finished;
    if (first->Dead != second->Dead)
        return second->Dead;
    // Neither has finished here, and both are dead or both alive. Five checkpoints beat four at
    // any distance; at five each, 20 to go beats 35.
    if (first->CheckCount != second->CheckCount)
        return first->CheckCount > second->CheckCount;
    return first->CheckDist < second->CheckDist;
}

bool RacePosition_PlayerSort2(const RacePlayer* first, const RacePlayer* second) {
    return first->LapCount > second->LapCount;
}

bool IDSortingFunction(const RacePlayer* first, const RacePlayer* second) {
    if (first->ID && second->ID)
        return first->ID < second->ID;
    if (first->ID || second->ID)
        return first->ID.has_value();
    return !first->Human && second->Human;
}

void SortIntoRaceOrder(RiderList& riders) {
    std::ranges::stable_sort(riders, RacePosition_PlayerSort);
}

int GetRealPlace(RiderList& riders, const RacePlayer& rider) {
    std::ranges::stable_sort(riders, RacePosition_PlayerSort2);
    return IndexInTable(riders, &rider);
}

} // namespace Korvane
