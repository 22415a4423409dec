#include "Runtime/World/Entities/Jostling.h"

#include "Runtime/World/Entities/WorldVehicle.h"
#include "Runtime/World/Geometry.h"

namespace Korvane::Runtime {
namespace {

constexpr float Reach = 32;
constexpr float WalkingPace = 15;
constexpr float Headroom = 12;
constexpr float LongestSidestep = 0.75F;
constexpr float MatchSpeedRate = 2.5F;

/// Moves `vehicle` out of the way of `other`, a little before they touch, and says whether they do.
bool GiveWay(WorldVehicle& vehicle, const WorldVehicle& other) {
    const VehicleShape& shape = vehicle.GetDefinition().Shape;
    const VehicleShape& otherShape = other.GetDefinition().Shape;
    // The way that both are going, which in a slide is not the way that they point.
    const Vector forward =
        Level(vehicle.GetVelocity() + other.GetVelocity() - vehicle.GetMatrix().Direction * WalkingPace).Normalize();
    const Vector apart = other.GetPos() - vehicle.GetPos();
    const float beside = apart.Dot(RightOf(forward));
    const float overlap = (shape.Width + otherShape.Width) / 2 - std::abs(beside);
    if (overlap <= 0 || std::abs(apart.Y) > Headroom)
        return false;

    // Two that are exactly in line must not choose the same side.
    const bool toTheLeft = std::abs(beside) > 0.5F ? beside > 0 : vehicle.Identity.ID < other.Identity.ID;
    if (vehicle.IsEnabled())
        vehicle.Sidestep(std::min(overlap / 2, LongestSidestep) * (toTheLeft ? -1.0F : 1.0F));

    const float ahead = apart.Dot(forward);
    const float closing = (vehicle.GetVelocity() - other.GetVelocity()).Dot(forward);
    if (ahead > 0 && closing > 0)
        vehicle.SetVelocity(vehicle.GetVelocity() - forward * (closing * MatchSpeedRate * StepTime));
    return std::abs(ahead) < (shape.Length + otherShape.Length) / 2;
}

} // namespace

void Jostle(const std::vector<std::shared_ptr<WorldVehicle>>& vehicles) {
    std::vector<std::array<std::shared_ptr<WorldVehicle>, 2>> bumps;
    for (const auto& vehicle : vehicles) {
        const Vector position = vehicle->GetPos();
        for (const auto& other : vehicles) {
            const Vector apart = other->GetPos() - position;
            if (apart.Dot(apart) < Square(Reach) && other != vehicle && vehicle->IsSolid() && other->IsSolid() &&
                GiveWay(*vehicle, *other))
                bumps.push_back({vehicle, other});
        }
    }
    for (const auto& [vehicle, other] : bumps)
        vehicle->ReportBump(other);
}

} // namespace Korvane::Runtime
