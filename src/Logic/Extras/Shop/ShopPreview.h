#pragma once

#include "Host/GaragePreview.h"

namespace Korvane {

class Core;

/// The garage view behind the shop. It shows nothing, a vehicle or a rider.
class ShopPreview {
public:
    explicit ShopPreview(Core& engine) : Engine(engine) {}

    /// Makes the preview objects, unless they exist. Showing and asking need them.
    void LoadGarage();
    void UnloadGarage();
    /// Unloads, and drops the preview objects.
    void DeleteGarage();

    void ShowCar(const std::string& vehicleID, int paint);
    void ShowCharacter(const std::string& modelPath, int skin);
    std::vector<std::string> GetCarSkins(std::string_view vehicleID) const { return CarRender->GetCarSkins(vehicleID); }

private:
    void Trigger(std::string_view target);
    void UnloadCharacter();

    Core& Engine;
    GarageRef CarRender;
    GarageRef CharacterRender;
    std::string_view LastTriggerTarget;
};

} // namespace Korvane
