/*
 * Sets up the state shared by the screens and starts it afresh whenever the "Menu" component runs.
 */
#include "Logic/Menu/Menus.h"

#include "Logic/Game/GameData.h"

namespace Korvane {

Menus::Menus(Core& engine, GameData& data)
    : MenuTextures(data), Engine(engine), Keys(ChooseMenuKeys(engine.Host.System.GetPlatform())),
      ActiveMenu(engine.Retired), PrevMenu(engine.Retired) {
    Engine.Components.Define("Menu", [this] { Load(); });
    Data.ShowCoinCount = [this] {
        if (ActiveMenu)
            ActiveMenu->UpdateCoincount();
    };
}

void Menus::Load() {
    // The old screen and background are let go before the new screens run; a null `Background`
    // lets `ActiveMenu_LoadBackground` push its layout again.
    ActiveMenu = nullptr;
    Background = nullptr;
    Engine.ResetSchedulers();
    Engine.Components.RunFolder("Menu/Screens");
}

void Menus::ActiveMenu_LoadBackground() {
    if (!Background)
        Background = Engine.Host.Layouts.PushMenu("Background");
}

} // namespace Korvane
