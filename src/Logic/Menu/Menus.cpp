#include "Logic/Menu/Menus.h"

namespace Korvane {

Menus::Menus(Core& engine)
    : Engine(engine), Keys(ChooseMenuKeys(engine.Host.System.GetPlatform())), ActiveMenu(engine.Retired) {
    Engine.Components.Define("Menu", [this] { Load(); });
}

void Menus::Load() {
    ActiveMenu = nullptr;
    Background = nullptr;
    Engine.ResetSchedulers();
}

void Menus::ActiveMenu_LoadBackground() {
    if (!Background)
        Background = Engine.Host.Layouts.PushMenu("Background");
}

} // namespace Korvane
