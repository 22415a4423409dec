/*
 * Ties a mode's vehicle classes to the choice made in each. `CarClasses` and `CarClassSelection`
 * run in parallel: the getters find the position of `SelectedClass` in the first and read the
 * second there, so both must change together.
 */
#include "Logic/Game/ModeClasses.h"

#include "Logic/Utils/Lists.h"
#include "Logic/Utils/Numbers.h"

namespace Korvane {

void ModeClasses::AddCarClass(CarClass& carClass) {
    if (TableContains(CarClasses, &carClass))
        return;
    // A class without `Cars` starts with its first unrestricted vehicle, or with none if both
    // lists are empty.
    const std::vector<Car*>& cars = carClass.Cars.empty() ? carClass.UnrestrictedCars : carClass.Cars;
    CarClasses.push_back(&carClass);
    CarClassSelection.push_back({.Car = cars.empty() ? nullptr : cars.front()});
    EnabledClasses.push_back(&carClass);
    if (!SelectedClass)
        SelectedClass = &carClass;
}

ClassSelection* ModeClasses::GetClassSelection() {
    const auto index = FindIndex(CarClasses, SelectedClass);
    return index ? &CarClassSelection[*index] : nullptr;
}

Car* ModeClasses::GetSelectedCar() {
    const ClassSelection* selection = GetClassSelection();
    return selection ? selection->Car : nullptr;
}

int ModeClasses::GetSelectedSkin() {
    const Car* car = GetSelectedCar();
    // A vehicle without an entry gets one here, with skin 0.
    return car ? GetClassSelection()->Skin[car->Name] : 0;
}

const Tuning* ModeClasses::GetSelectedTuning() {
    const Car* car = GetSelectedCar();
    if (!car || car->Tunings.empty())
        return nullptr;
    // The index is shared by the class and may exceed this vehicle's list: 4 with 3 tunings gives
    // 1.
    return car->GetTuning(Mod(GetClassSelection()->Tuning, static_cast<int>(car->Tunings.size())));
}

} // namespace Korvane
