/*
 * Keeps a class's two vehicle lists, both filled through AddTo, which turns away null and
 * duplicates.
 */
#include "Logic/Game/CarClass.h"

#include "Logic/Utils/Lists.h"

namespace Korvane {

CarClass::CarClass(GameContext& context, std::string_view name)
    : Name(name), Title("Class_" + Name), Context(context) {}

Car* CarClass::AddCar(Car* car) {
    if (!AddTo(Cars, car))
        return nullptr;
    // Reached only for a newly listed vehicle, so a repeated call queues no second notice.
    Context.UnlockPopups.push_back(car);
    return car;
}

Car* CarClass::AddUnrestrictedCar(Car* car) {
    return AddTo(UnrestrictedCars, car);
}

Car* CarClass::AddTo(std::vector<Car*>& list, Car* car) {
    if (!car || TableContains(list, car))
        return nullptr;
    // A vehicle listed by several classes points to the one that added it last.
    car->CarClass = this;
    return list.emplace_back(car);
}

Car* CarClass::GetCar(int index) const {
    return HasIndex(Cars, index) ? Cars[index] : nullptr;
}

void CarClass::LoadTextures() {
    for (Car* car : Cars)
        car->LoadTexture();
}

void CarClass::UnloadTextures() {
    for (Car* car : Cars)
        car->UnloadTexture();
}

} // namespace Korvane
