/*
 * Gathers the game's long-lived objects in one struct, where declaration order decides
 * construction order and, reversed, destruction order.
 */
#pragma once

#include "Logic/Engine/Core.h"
#include "Logic/Extras/Console/Console.h"
#include "Logic/Game/GameData.h"
#include "Logic/InputDevices/JoystickProfiles.h"
#include "Logic/Menu/Menus.h"
#include "Logic/Missions/Races.h"
#include "Logic/Online/SteamLobbies.h"
#include "Logic/Screens/BookPages.h"
#include "Logic/Screens/RaceScreenFactory.h"
#include "Logic/Screens/ScreenContext.h"

namespace Korvane {

/// The object of every floor, ground first. Only start-up sees them all.
struct Floors {
    Floors(const HostServices& host, const GameOptions& options);
    ~Floors();

    // Must stay the first member, since the later ones take it by reference. In the same way
    // `FrontEnd` needs `Racing` before it, and `Books` needs `FrontEnd`.
    Core Engine;
    JoystickProfiles Joysticks;
    GameData Data;
    Menus MenuSystem;
    Races Racing;
    ScreenContext FrontEnd{Engine, Data, MenuSystem, Racing};
    BookPages Books{FrontEnd};
    RaceScreenFactory RaceFrontEnd{FrontEnd};
    SteamLobbies Lobbies{FrontEnd};
    /// On Windows only.
    Slot<Console> ActiveConsole{Engine.Retired};
};

} // namespace Korvane
