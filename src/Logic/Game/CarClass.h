#pragma once

#include "Logic/Game/Car.h"
#include "Logic/Game/GameContext.h"

namespace Korvane {

/// Vehicles that race each other.
class CarClass {
public:
    CarClass(GameContext& context, std::string_view name);
    CarClass(const CarClass&) = delete;

    /// Also queues an unlock notice. Gives null, and does nothing, for null or a vehicle that is already listed.
    Car* AddCar(Car* car);
    /// The same for `UnrestrictedCars`, without a notice.
    Car* AddUnrestrictedCar(Car* car);
    /// Null when there is no such vehicle.
    Car* GetCar(int index) const;

    void LoadTextures();
    void UnloadTextures();

    const std::string Name;
    const std::string Title; ///< A translation key.
    /// In menu order.
    std::vector<Car*> Cars;
    /// What a game mode falls back on while `Cars` is empty.
    std::vector<Car*> UnrestrictedCars;

private:
    Car* AddTo(std::vector<Car*>& list, Car* car);

    GameContext& Context;
};

} // namespace Korvane
