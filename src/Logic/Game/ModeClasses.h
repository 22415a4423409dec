#pragma once

#include "Logic/Game/CarClass.h"

#include <map>

namespace Korvane {

/// What a player has chosen within one vehicle class.
struct ClassSelection {
    Korvane::Car* Car = nullptr;
    /// By vehicle id.
    std::map<std::string, int> Skin{};
    /// Shared by the vehicles of the class.
    int Tuning = 0;
};

/// The vehicle classes of a game mode, and the choice within each.
struct ModeClasses {
    /// The first class added becomes `SelectedClass`. A class that is already listed is ignored.
    void AddCarClass(CarClass& carClass);

    // Null, or 0, while nothing is selected.
    ClassSelection* GetClassSelection();
    Car* GetSelectedCar();
    int GetSelectedSkin();
    const Tuning* GetSelectedTuning();

    std::vector<CarClass*> CarClasses;
    /// One for each of `CarClasses`.
    std::vector<ClassSelection> CarClassSelection;
    std::vector<CarClass*> EnabledClasses;
    CarClass* SelectedClass = nullptr;
    bool RestrictedCars = false;
};

} // namespace Korvane
