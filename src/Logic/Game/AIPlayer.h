#pragma once

#include "Logic/Game/CarClass.h"
#include "Logic/Game/Character.h"
#include "Logic/Utils/RandomSource.h"

#include <optional>
#include <span>

namespace Korvane {

struct CarChoice {
    const CarClass* Class = nullptr;
    const Korvane::Car* Car = nullptr;
    int Skin = 0;
};

/// The profile of an opponent: who it is and what it rides.
struct AIPlayer {
    AIPlayer(std::string_view name, const Korvane::Character& character) : Name(name), Character(&character) {}

    /// A null vehicle is ignored.
    void AddCar(const CarClass& carClass, const Car* car, int skin);
    void SetSkill(double skill) { Skill = skill; }
    /// Any one of its choices in those classes.
    std::optional<CarChoice> GetCar(std::span<CarClass* const> availableClasses, RandomSource& random) const;

    std::string Name; ///< A translation key.
    const Korvane::Character* Character;
    int CharacterSkin = 0;
    double Skill = 1;
    std::vector<CarChoice> Classes;
};

} // namespace Korvane
