/*
 * Ends the pause and then replaces the race, either by reloading its script or by loading the
 * empty scene and starting the menu mission there.
 */
#include "Logic/Screens/RaceExits.h"

#include "Logic/Missions/MenuMission.h"
#include "Logic/Screens/ScreenContext.h"

namespace Korvane {

void RestartRace(ScreenContext& context) {
    context.Engine.SetPaused(false);
    context.Engine.Host.Scenes.ReloadScript();
    context.Engine.Host.Layouts.ClearMenuStack();
    context.MenuSystem.ActiveMenu = nullptr;
}

void LeaveRace(ScreenContext& context, std::function<void(ScreenContext&)> openScreen) {
    context.Engine.SetPaused(false);
    // The callback owns `openScreen`, because it may run after this function has returned.
    context.Engine.LoadScene("empty", [&context, openScreen = std::move(openScreen)] {
        MenuMission::Begin(context.Racing);
        openScreen(context);
    });
    context.Engine.Host.Layouts.ClearMenuStack();
}

} // namespace Korvane
