/*
 * Shows a vehicle or a rider in the garage scene, with one preview object for each kind. Showing
 * one cuts to its slot and unloads the other, and LoadGarage has to come before any of this.
 */
#include "Logic/Extras/Shop/ShopPreview.h"

#include "Logic/Engine/Core.h"

namespace Korvane {
namespace {

// Each names a slot of the scene and the trigger that cuts to it.
constexpr std::string_view CarSlot = "Player1";
constexpr std::string_view CharacterSlot = "PlayerCharacter1";

} // namespace

void ShopPreview::LoadGarage() {
    // Both objects are made and dropped together, so testing one is enough.
    if (CarRender)
        return;
    CarRender = Engine.Host.World.Garage(CarSlot);
    Engine.Host.Settings.Var("GarageCamRotateSpeed", 0);
    CarRender->VeskCamera();
    CarRender->SetCamSettings(-0.05f, -50, -0.3f, -1.3f);
    CharacterRender = Engine.Host.World.Garage(CharacterSlot);
    CharacterRender->NoVeskCamera();
}

void ShopPreview::UnloadGarage() {
    Trigger("NoPlayer");
    CarRender->UnloadCar();
    UnloadCharacter();
}

void ShopPreview::DeleteGarage() {
    // Unloading goes through both objects, so it must come before they are dropped.
    UnloadGarage();
    CarRender = nullptr;
    CharacterRender = nullptr;
}

void ShopPreview::ShowCar(const std::string& vehicleID, int paint) {
    Trigger(CarSlot);
    UnloadCharacter();
    Engine.Print("Loading car " + vehicleID);
    CarRender->LoadCar(vehicleID, paint);
}

void ShopPreview::ShowCharacter(const std::string& modelPath, int skin) {
    Trigger(CharacterSlot);
    CarRender->UnloadCar();
    CharacterRender->LoadCharacter(modelPath, skin);
    CharacterRender->LoadAnimation(modelPath + "\\Garage.QVA");
}

void ShopPreview::Trigger(std::string_view target) {
    // The exchange stores the new target and yields the old one, so stepping from paint to paint
    // triggers no further cut. The view is kept, so its text must outlive the call, as the
    // constants do.
    if (std::exchange(LastTriggerTarget, target) != target)
        Engine.Host.World.TriggerTarget(target);
}

void ShopPreview::UnloadCharacter() {
    CharacterRender->UnloadCharacter();
    CharacterRender->UnloadAnimation();
}

} // namespace Korvane
