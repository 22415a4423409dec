/*
 * Declares the garage's state and the switches that work on it. Vehicle, rider and animation come
 * and go independently of one another, and the camera view is given only while Circling is on.
 */
#pragma once

#include "Host/GaragePreview.h"
#include "Runtime/World/Entities/RiderPose.h"
#include "Runtime/World/Entities/WorldVehicle.h"
#include "Runtime/World/WorldServices.h"

namespace Korvane::Runtime {

class WorldGarage final : public GaragePreview {
public:
    /// The vehicles that it shows all go by `vehicleID`.
    WorldGarage(const Matrix34& slot, int vehicleID, WorldServices services);

    void LoadCar(std::string_view vehicleID, int skin) override;
    // Drops the definition alone; the ID and the skin stay. An empty definition is what marks the
    // slot as having no vehicle.
    void UnloadCar() override { Parked.Definition.reset(); }
    void LoadCharacter(std::string_view modelPath, int skin) override;
    void UnloadCharacter() override { Rider.reset(); }
    void LoadAnimation(std::string_view fileName) override { Playing = {FindGesture(fileName)}; }
    void UnloadAnimation() override { Playing.reset(); }
    void VeskCamera() override { Circling = true; }
    void NoVeskCamera() override { Circling = false; }
    void SetCamSettings(float aim, float distance, float pitch, float yaw) override;
    std::vector<std::string> GetCarSkins(std::string_view vehicleID) const override;

    void Show(WorldSnapshot& snapshot) const;
    /// None when the scene's own view of the slot holds.
    std::optional<CameraView> GetView(double time) const;

private:
    struct Orbit {
        float Aim = 0;
        // Measured along the boom's own Z axis from the point of interest, so the sign picks the
        // side on which the eye stands.
        float Distance = -50;
        // In radians, about -17 degrees. GetView negates it before it turns the boom.
        float Pitch = -0.3F;
        float Yaw = 0;
    };

    WorldServices Services;
    Matrix34 Slot;
    VehicleIdentity Parked;
    std::optional<RiderView> Rider;
    std::optional<Performance> Playing;
    bool Circling = false;
    Orbit Camera;
};

} // namespace Korvane::Runtime
