#pragma once

#include "Logic/Engine/Core.h"
#include "Logic/Menu/MenuKeys.h"
#include "Logic/Menu/MenuScreen.h"

namespace Korvane {

/// The state that all screens share. It defines the component "Menu".
class Menus {
public:
    explicit Menus(Core& engine);

    /// Pushes the layout "Background", once.
    void ActiveMenu_LoadBackground();

    Core& Engine;
    const MenuKeys Keys;
    Slot<MenuScreen> ActiveMenu;
    ItemRef Background;

private:
    void Load();
};

} // namespace Korvane
