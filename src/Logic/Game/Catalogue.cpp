/*
 * Owns the vehicles and riders made from the definition tables and registers the components that
 * reset them. The constructor creates the objects once; the components later overwrite them in
 * place, so pointers to them stay good. The vehicles' definitions are registered one by one under
 * "Cars/", to be run after a reset.
 */
#include "Logic/Game/Catalogue.h"

#include "Logic/Engine/Core.h"

namespace Korvane {
namespace {

struct RiderDefinition {
    std::string_view Name;
    std::string_view Model;
    int SkinIndex;
};

// The order matters, since FindCharacter uses a row's index for Riders. The first eight rows share
// one model and differ in skin.
constexpr RiderDefinition RiderDefinitions[] = {
    {"Player01", "Player01", 0}, {"Player02", "Player01", 1}, {"Player03", "Player01", 2}, {"Player04", "Player01", 3},
    {"Player05", "Player01", 4}, {"Player06", "Player01", 5}, {"Player07", "Player01", 6}, {"Player08", "Player01", 7},
    {"Player09", "Player02", 1}, {"Player10", "Player03", 1}, {"Player11", "Player04", 1}, {"Player12", "Player05", 1},
    {"Player13", "Player06", 1}, {"Player14", "Player07", 1}, {"Player15", "Player08", 1}, {"Player16", "Player09", 1},
};

void ApplyDefinition(Car& car, const CarDefinition& definition) {
    // Assigns the base part only, so the name, the class and the availability survive.
    static_cast<CarStats&>(car) = definition.Stats;
    // Without this a second run would add another "Default".
    car.Tunings.clear();
    car.AddTuning({.Title = "Default", .Name = "pc.xml"});
}

} // namespace

Catalogue::Catalogue(GameContext& context) : KorvaneCar(context, "KorvaneCar") {
    for (const CarDefinition& definition : CarDefinitions)
        Vehicles.emplace_back(definition.Name);
    for (const RiderDefinition& definition : RiderDefinitions)
        Riders.emplace_back(definition.Model);
    // Pointers are taken only when all riders are in, so that adding one cannot move those already
    // pointed to.
    for (Character& rider : Riders)
        Characters.push_back(&rider);

    ComponentRegistry& components = context.Engine.Components;
    for (const CarDefinition& definition : CarDefinitions) {
        // The lookup finds its vehicle because Vehicles was filled from the same table.
        components.Define("Cars/" + std::string(definition.Name),
                          [this, &definition] { ApplyDefinition(*FindCar(definition.Name), definition); });
    }
    components.Define("Cars", [this, &components] {
        // Must precede the folder, as it would wipe the stats and tunings that the definitions
        // set.
        ResetCars();
        components.RunFolder("Cars");
    });
    components.Define("Characters", [this] { ResetCharacters(); });
}

void Catalogue::ResetCars() {
    // AddTo turns away vehicles still listed, which would leave the renewed ones without their
    // class.
    KorvaneCar.Cars.clear();
    KorvaneCar.UnrestrictedCars.clear();
    for (Car& car : Vehicles) {
        car = Car(car.Name);
        car.Available = true;
        KorvaneCar.AddCar(&car);
        KorvaneCar.AddUnrestrictedCar(&car);
    }
}

void Catalogue::ResetCharacters() {
    for (auto rider = Riders.begin(); const RiderDefinition& definition : RiderDefinitions) {
        *rider = Character(definition.Model, CharacterSkinCount, definition.SkinIndex, true);
        // Needs at least one vehicle.
        rider->Car = &Vehicles.front();
        rider->Skin = CharacterSkinCount;
        ++rider;
    }
    SelectedCharacter = Characters.front();
}

Car* Catalogue::FindCar(std::string_view id) {
    const auto found = std::ranges::find(Vehicles, id, &Car::Name);
    return found == Vehicles.end() ? nullptr : &*found;
}

Character* Catalogue::FindCharacter(std::string_view name) {
    // Searches by the row's name, as models repeat: "Player02" is row 1 and gives Riders[1], whose
    // model is "Player01".
    const auto found = std::ranges::find(RiderDefinitions, name, &RiderDefinition::Name);
    return found == std::end(RiderDefinitions) ? nullptr : &Riders[found - RiderDefinitions];
}

void Catalogue::UnlockAllCars() {
    for (const CarClass* carClass : CarClasses) {
        // A vehicle that is only in a class's UnrestrictedCars is left as it was.
        for (Car* car : carClass->Cars)
            car->Available = true;
    }
}

void Catalogue::UnlockAllCharacters() {
    for (Character* rider : Characters)
        rider->Available = true;
}

} // namespace Korvane
