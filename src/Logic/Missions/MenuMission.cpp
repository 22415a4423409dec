/*
 * Makes a fresh mission active for the menus; the queued reset function shares its ownership, so
 * the mission stays alive until that function is dropped.
 */
#include "Logic/Missions/MenuMission.h"

#include "Logic/Menu/Menus.h"
#include "Logic/Missions/ScreenLook.h"

namespace Korvane {

void MenuMission::Begin(Races& racing) {
    const auto mission = std::make_shared<MenuMission>();
    racing.Engine.ResetFuncs.push_back([mission] { mission->Destroy(); });
    racing.MenuSystem.LoadTextures();
    MenuLook.Apply(racing.Engine.Host.Video);
    racing.ActiveMission = mission;
}

} // namespace Korvane
