/*
 * Puts a vehicle and its rider on show in the menu scene and swaps either of them without
 * rebuilding the other. `ShowCar` has to succeed first, because `ShowCharacter` does nothing
 * without a vehicle to sit on. A rider already present is handed over to each new vehicle.
 */
#include "Logic/Screens/VehiclePreview.h"

#include "Logic/Game/Character.h"

namespace Korvane {
namespace {

constexpr double SecondsToSettle = 3;
constexpr int Endlessly = -1;

std::string_view GetPoseFile(std::string_view vehicleID) {
    if (vehicleID == "KorvaneCar07" || vehicleID == "KorvaneCar12")
        return "\\Garage3.QVA";
    const auto* definition = std::ranges::find(CarDefinitions, vehicleID, &CarDefinition::Name);
    // The place in `CarDefinitions` tells the kind: indices below `MotorbikeCount` take the first
    // pose. A name that is not listed yields the end position and so falls to the second.
    return definition - CarDefinitions < MotorbikeCount ? "\\Garage.QVA" : "\\Garage2.QVA";
}

} // namespace

void VehiclePreview::ShowCar(const Korvane::Car& car) {
    // Done before the placement is looked up, so a scene without one is left with no vehicle
    // rather than the old one.
    DestroyCar();
    const std::optional<Matrix34> stand = World.GetScriptMatrix("Car");
    if (!stand)
        return;
    Car = World.ScriptCar(car.Name, 0, "PC.XML");
    World.GetEntityScene().AddEntity(Car);
    Car->SetMatrix(*stand);
    Car->SetVolume(0);
    Engine.PhysicsThread.Spawn(Lifetime, [this] { return SwitchOffOnceSettled(); });
    if (Character)
        Character->SetEntity(Car);
    World.EngineTimerStart();
}

Thread VehiclePreview::SwitchOffOnceSettled() {
    co_await Engine.PhysicsThread.Sleep(SecondsToSettle);
    // The vehicle may have been destroyed during the three seconds of waiting.
    if (Car)
        Car->Disable();
}

void VehiclePreview::ShowCharacter(const Korvane::Character& rider, const Korvane::Car& car) {
    if (!Car)
        return;
    DestroyCharacter();
    Character = World.CreateCharacter(Car, rider.Name, rider.SkinIndex);
    World.GetEntityScene().AddEntity(Character);
    Character->DisableVisTest();

    const std::string pose = rider.Name + std::string(GetPoseFile(car.Name));
    Character->LoadAnimation(pose);
    Character->PlayAnimation(pose, Endlessly);
}

void VehiclePreview::Destroy() {
    DestroyCar();
    DestroyCharacter();
}

void VehiclePreview::DestroyCar() {
    // The member is already null when the entity is destroyed, so a second call finds nothing to
    // do.
    if (Car)
        World.GetEntityScene().DestroyEntity(std::exchange(Car, nullptr));
}

void VehiclePreview::DestroyCharacter() {
    if (Character)
        World.GetEntityScene().DestroyEntity(std::exchange(Character, nullptr));
}

} // namespace Korvane
