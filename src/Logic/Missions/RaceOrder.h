#pragma once

#include "Logic/Missions/RacePlayer.h"

namespace Korvane {

using RiderList = std::vector<RacePlayer*>;

// Each says whether the first rider comes before the second.
/// The race order: the finished by their times, then the living, by how far they have come.
bool RacePosition_PlayerSort(const RacePlayer* first, const RacePlayer* second);
/// The knock-out order: most rounds first.
bool RacePosition_PlayerSort2(const RacePlayer* first, const RacePlayer* second);
/// By ID, then the opponents without one, then the human.
bool IDSortingFunction(const RacePlayer* first, const RacePlayer* second);

/// Riders that are equal keep their order.
void SortIntoRaceOrder(RiderList& riders);
/// Sorts the list into the knock-out order and gives the rider's place from 0, or -1.
int GetRealPlace(RiderList& riders, const RacePlayer& rider);

} // namespace Korvane
