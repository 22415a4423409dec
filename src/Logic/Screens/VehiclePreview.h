#pragma once

#include "Logic/Engine/Core.h"

namespace Korvane {

struct Car;
struct Character;

/// A vehicle and its rider, standing on the menu scene's placement "Car". In a scene without one it shows nothing.
class VehiclePreview {
public:
    explicit VehiclePreview(Core& engine) : Engine(engine) {}
    ~VehiclePreview() { Destroy(); }

    /// The rider changes over to the new vehicle, and keeps the pose.
    void ShowCar(const Korvane::Car& car);
    /// In the pose that suits `car`, which is the one on show.
    void ShowCharacter(const Korvane::Character& rider, const Korvane::Car& car);
    void Destroy();

private:
    void DestroyCar();
    void DestroyCharacter();
    Thread SwitchOffOnceSettled();

    Core& Engine;
    WorldService& World = Engine.Host.World;
    VehicleRef Car;
    RiderFigureRef Character;
    Scope Lifetime;
};

} // namespace Korvane
