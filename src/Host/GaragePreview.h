#pragma once

#include "Host/Interface.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane {

/// Shows a vehicle or a rider on a slot of the menu scene, for as long as the handle is held.
class GaragePreview : public Interface {
public:
    virtual void LoadCar(std::string_view vehicleID, int skin) = 0;
    virtual void UnloadCar() = 0;
    virtual void LoadCharacter(std::string_view modelPath, int skin) = 0;
    virtual void UnloadCharacter() = 0;
    /// The rider plays it in a loop.
    virtual void LoadAnimation(std::string_view fileName) = 0;
    virtual void UnloadAnimation() = 0;

    /// The slot's trigger shows it from the place that `SetCamSettings` gives, circling at "GarageCamRotateSpeed"
    /// degrees a second.
    virtual void VeskCamera() = 0;
    /// The slot's trigger shows the scene's own view of it.
    virtual void NoVeskCamera() = 0;
    /// Angles are in radians. The camera stands `distance` along the slot's direction, turned by `yaw`.
    virtual void SetCamSettings(float aim, float distance, float pitch, float yaw) = 0;

    /// The names of the vehicle's paints, by skin index.
    virtual std::vector<std::string> GetCarSkins(std::string_view vehicleID) const = 0;
};
using GarageRef = std::shared_ptr<GaragePreview>;

} // namespace Korvane
