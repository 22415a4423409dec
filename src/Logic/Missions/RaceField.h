#pragma once

#include "Logic/Missions/RaceOrder.h"

#include <deque>

namespace Korvane {

/// A vehicle, and how squarely it lies in a direction: 1 is dead ahead and -1 straight behind.
struct Target {
    float Alignment = 0;
    VehicleRef Car;
};

bool TargetSort_Direction(const Target& first, const Target& second);

/// The riders of one race. A record keeps its address for as long as the field lives, in the race or out of it.
class RaceField {
public:
    RacePlayer& AddPlayer(VehicleRef car);

    // Each looks among those still in the race, and gives null when there is no such rider.
    RacePlayer* GetPlayer(const VehicleRef& car) const;
    RacePlayer* GetPlayer(const RiderRecord* record) const;
    RacePlayer* GetHumanPlayer() const;
    /// Of several that are equally near, the first in the list.
    RacePlayer* GetNearestTo(const RacePlayer& rider) const;

    /// Whether the vehicle is one that started the race.
    bool HasEntered(const VehicleRef& car) const;
    /// Sorts `Players` into race order and gives the place of the vehicle's rider from 0, or -1.
    int GetPlace(const VehicleRef& car);
    /// Every other rider's vehicle, the best aligned first.
    std::vector<Target> GetTargets(const VehicleRef& attacker, Vector direction) const;

    /// Those still in the race: in race order once they have been sorted, and the human first until then.
    RiderList Players;
    /// The one human, also once it has been knocked out.
    RiderList HumanPlayers;

private:
    std::deque<RacePlayer> Records;
};

} // namespace Korvane
