/*
 * Finds out which vehicles enter a box and tells its callback once per entry. Observe compares
 * each vehicle with the box, and Inside remembers those that touched it, so a vehicle is reported
 * again only after it has left. If the callback accepts the vehicle, the contact callback supplies
 * forces to push it.
 */
#include "Runtime/World/Entities/WorldBox.h"

#include "Runtime/World/Entities/WorldVehicle.h"
#include "Runtime/World/Geometry.h"
#include "Runtime/World/Scene.h"

namespace Korvane::Runtime {
namespace {

/// A vehicle with its rider counts as a ball.
constexpr Vector BallCentre{0, 8, 0};
constexpr float BallRadius = 7;

} // namespace

void WorldBox::SetCollisionCallback(std::function<bool(const VehicleRef&)> callback) {
    Entered = std::move(callback);
}

void WorldBox::SetContactCallback(std::function<std::vector<Contact>()> callback) {
    Contacts = std::move(callback);
}

void WorldBox::Disable() {
    Enabled = false;
    // A vehicle that is still in the box when it is enabled again counts as entering anew.
    Inside.clear();
}

void WorldBox::Leave() {
    Entered = nullptr;
    Contacts = nullptr;
    SceneMember::Leave();
}

bool WorldBox::IsWatching() const {
    return Home && Enabled && (Type & QVGF_DETECTION) && (Collision & QVGF_CAR);
}

void WorldBox::Observe() {
    const Matrix34 box = (Carrier ? Carrier->GetMatrix() : Matrix) * Offset;
    // The conditions are checked on every pass, because a callback can disable the box or change
    // the list of vehicles.
    for (std::size_t i = 0; IsWatching() && i < Home->GetVehicles().size(); i++) {
        const WorldVehicle& vehicle = *Home->GetVehicles()[i];
        if (!Touches(vehicle, box))
            Inside.erase(vehicle.Identity.ID);
        else if (Inside.insert(vehicle.Identity.ID).second)
            Report(Home->GetVehicles()[i]);
    }
}

bool WorldBox::Touches(const WorldVehicle& vehicle, const Matrix34& box) const {
    const Vector apart = vehicle.GetMatrix().TransformPoint(BallCentre) - box.Translation;
    // The squared distance by which the ball's centre lies beyond the box along one axis, 0 within
    // it. A scaled axis stretches the box: with a length of 2 and an extent of 5 it reaches 10, so
    // a centre 14 away gives 16, less than the ball's 49.
    const auto outside = [&](Vector axis, float extent) {
        const float scale = axis.Length();
        return Square(std::max(0.0F, std::abs(apart.Dot(axis)) / scale - extent * scale));
    };
    return outside(box.Right, Extents.X) + outside(box.Up, Extents.Y) + outside(box.Direction, Extents.Z) <
           Square(BallRadius);
}

void WorldBox::Report(const VehicleRef& vehicle) const {
    // Copies, since a callback may destroy the box.
    const auto entered = Entered;
    if (!entered || !entered(vehicle))
        return;
    if (const auto contacts = Contacts)
        for (const Contact& contact : contacts())
            vehicle->AddForce(contact.Force);
}

} // namespace Korvane::Runtime
