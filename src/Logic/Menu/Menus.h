#pragma once

#include "Logic/Engine/Core.h"
#include "Logic/Menu/MenuKeys.h"
#include "Logic/Menu/MenuScreen.h"
#include "Logic/Menu/MenuTextures.h"

namespace Korvane {

/// The state that all screens share. It defines the component "Menu", which runs those of the folder "Menu/Screens".
class Menus : public MenuTextures {
public:
    Menus(Core& engine, GameData& data);

    /// Pushes the layout "Background", once.
    void ActiveMenu_LoadBackground();

    Core& Engine;
    const MenuKeys Keys;
    Slot<MenuScreen> ActiveMenu;
    /// The screen that lies under an open yes/no dialog.
    Slot<MenuScreen> PrevMenu;
    ItemRef Background;

private:
    void Load();
};

} // namespace Korvane
