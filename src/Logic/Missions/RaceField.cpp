/*
 * Keeps the riders of a race and answers who is who, who is near and who leads. Records owns the
 * riders, while Players points to those still racing, so taking a rider out of Players leaves its
 * record valid. Most lookups scan Players in its current order, which GetPlace changes.
 */
#include "Logic/Missions/RaceField.h"

#include "Logic/Utils/Lists.h"

#include <limits>

namespace Korvane {
namespace {

template <class Test>
RacePlayer* FindRider(const RiderList& riders, Test test) {
    const auto found = std::ranges::find_if(riders, test);
    return found == riders.end() ? nullptr : *found;
}

} // namespace

bool TargetSort_Direction(const Target& first, const Target& second) {
    return first.Alignment > second.Alignment;
}

RacePlayer& RaceField::AddPlayer(VehicleRef car) {
    // A deque does not move its elements when it grows at the end, so the pointers in Players and
    // the returned reference stay good.
    RacePlayer& rider = *Players.emplace_back(&Records.emplace_back());
    rider.Car = std::move(car);
    return rider;
}

RacePlayer* RaceField::GetPlayer(const VehicleRef& car) const {
    return FindRider(Players, [&](const RacePlayer* rider) { return rider->Car == car; });
}

RacePlayer* RaceField::GetPlayer(const RiderRecord* record) const {
    return FindRider(Players, [&](const RacePlayer* rider) { return rider == record; });
}

RacePlayer* RaceField::GetHumanPlayer() const {
    return FindRider(Players, &RacePlayer::Human);
}

RacePlayer* RaceField::GetNearestTo(const RacePlayer& rider) const {
    const Vector position = rider.Car->GetPos();
    RacePlayer* nearest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (RacePlayer* other : Players) {
        const float distance = position.DistanceTo(other->Car->GetPos());
        // The strict comparison keeps the first of two equally near riders. A rider alone in the
        // list gets null.
        if (other != &rider && distance < shortest) {
            nearest = other;
            shortest = distance;
        }
    }
    return nearest;
}

bool RaceField::HasEntered(const VehicleRef& car) const {
    // Searches the records and not Players, so a rider who has been knocked out still counts.
    return std::ranges::find(Records, car, &RacePlayer::Car) != Records.end();
}

int RaceField::GetPlace(const VehicleRef& car) {
    // This reorders the shared list, so do not call it while looping over Players.
    SortIntoRaceOrder(Players);
    return IndexInTable(Players, GetPlayer(car));
}

std::vector<Target> RaceField::GetTargets(const VehicleRef& attacker, Vector direction) const {
    std::vector<Target> targets;
    for (const RacePlayer* rider : Players) {
        if (rider->Car != attacker)
            targets.push_back({attacker->GetPos().DirectionTo(rider->Car->GetPos()).Dot(direction), rider->Car});
    }
    // A stable sort leaves equally aligned targets in the order of Players.
    std::ranges::stable_sort(targets, TargetSort_Direction);
    return targets;
}

} // namespace Korvane
