#pragma once

#include "Logic/Game/CarClass.h"
#include "Logic/Game/Character.h"

namespace Korvane {

inline constexpr int CharacterSkinCount = 8;

/// What a player can ride, and as whom. It defines the components "Cars" and "Characters".
class Catalogue {
public:
    explicit Catalogue(GameContext& context);

    /// By id, "KorvaneCar01" to "KorvaneCar12"; null for any other.
    Car* FindCar(std::string_view id);
    /// By catalogue name, "Player01" to "Player16"; null for any other.
    Character* FindCharacter(std::string_view name);

    void UnlockAllCars();
    void UnlockAllCharacters();

    CarClass KorvaneCar;
    const std::vector<CarClass*> CarClasses{&KorvaneCar};
    /// In menu order.
    std::vector<Character*> Characters;

    /// Null until a vehicle has been chosen.
    Car* SelectedCar = nullptr;
    Character* SelectedCharacter = nullptr;

private:
    void ResetCars();
    void ResetCharacters();

    // In the order of their definitions. Neither list ever changes its size.
    std::vector<Car> Vehicles;
    std::vector<Character> Riders;
};

} // namespace Korvane
