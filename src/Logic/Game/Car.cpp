/*
 * Derives a vehicle's translation keys from its name and keeps its tunings.
 */
#include "Logic/Game/Car.h"

#include "Logic/Utils/Lists.h"

namespace Korvane {

// Name is declared before the two keys, so it is ready when they are built from it.
Car::Car(std::string_view name) : Name(name), Title(Name + "_Name"), Description(Name + "_Description") {}

Tuning& Car::AddTuning(Tuning tuning) {
    return Tunings.emplace_back(std::move(tuning));
}

const Tuning* Car::GetTuning(int index) const {
    return HasIndex(Tunings, index) ? &Tunings[index] : nullptr;
}

void Car::UnloadTexture() {
    Image = nullptr;
    HudImage = nullptr;
}

} // namespace Korvane
