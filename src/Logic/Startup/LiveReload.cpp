/*
 * Lets layouts, fonts and component settings be edited while the game runs. A table ties each
 * watched folder to a callback, which the host calls with the name of the changed file. Layout
 * changes end in `RefreshActiveMenu`, which rebuilds what is on screen and can fall back to the
 * old screen.
 */
#include "Logic/Startup/LiveReload.h"

#include "Host/HostError.h"
#include "Logic/Startup/Floors.h"

namespace Korvane {
namespace {

void ActiveMenu_Refresh(Floors& game) {
    game.Books.Refresh();
    RefreshActiveMenu(game);
}

/// Compiled code is not swapped: a file named after a component only has it initialised again.
void ScriptMonitorCallback(Floors& game, const std::string& fileName) {
    game.Engine.Print("Reloading Components\\" + fileName);
    // The extension is cut off to get the component's name: `Cars.component` runs `Cars`. A name
    // without a dot is used whole.
    game.Engine.Components.DebugFile(fileName.substr(0, fileName.rfind('.')));
}

void LanguageMonitorCallback(Floors&, const std::string&) {}

void MenuMonitorCallback(Floors& game, const std::string& fileName) {
    game.Engine.Print("Reloading " + fileName);
    // The layouts are read again first, because the books and screens refreshed next are built
    // from them.
    game.Engine.Host.Layouts.MenuRefresh();
    ActiveMenu_Refresh(game);
}

void FontMonitorCallback(Floors& game, const std::string& fileName) {
    const std::string path = "Fonts\\" + fileName;
    game.Engine.Print("Reloading " + path);
    game.Engine.Host.Texts.InitFonts(path);
}

struct WatchedFolder {
    const char* Folder;
    const char* Pattern;
    void (*Changed)(Floors&, const std::string&);
};

constexpr WatchedFolder WatchedFolders[] = {
    {"Components\\", "*.component", ScriptMonitorCallback},
    {"Misc\\", "*.txt", LanguageMonitorCallback},
    {"Menu\\", "*.qvMenu", MenuMonitorCallback},
    {"Fonts\\", "*.xml", FontMonitorCallback},
};

} // namespace

void MonitorDevelopmentFiles(Floors& game) {
    for (const WatchedFolder& watched : WatchedFolders) {
        // Holding the entry by reference is valid after the loop, since `WatchedFolders` lasts as
        // long as the program.
        const auto changed = [&game, &watched](const std::string& fileName) { watched.Changed(game, fileName); };
        game.Engine.Host.Files.MonitorFileChanges(
            {.Folder = watched.Folder, .Pattern = watched.Pattern, .Changed = game.Engine.Lifetime.Guard(changed)});
    }
}

void RefreshActiveMenu(Floors& game) {
    // These shared copies keep the handlers alive and reachable even if the `Menu` component or a
    // refresh empties their slots.
    const std::shared_ptr<MenuScreen> screen = game.MenuSystem.ActiveMenu.Share();
    const std::shared_ptr<FrameHandler> kept[] = {screen, game.Racing.CutsceneBars.Share(), game.Racing.HUD.Share()};
    game.Engine.Components.Run("Menu");
    try {
        // The screen goes first, then the cutscene bars, then the HUD. A failure ends the loop, so
        // the handlers after the failing one are not refreshed.
        for (const auto& handler : kept) {
            if (handler)
                handler->Refresh();
        }
    } catch (const HostError& failure) {
        // The edited layout lacks something that its screen needs, so the old screen goes on.
        game.Engine.Print(std::string("^1") + failure.what());
        // The old screen is put back only if nothing stands in its place; a menu set in the
        // meantime is kept.
        if (!game.MenuSystem.ActiveMenu)
            game.MenuSystem.ActiveMenu = screen;
    }
}

} // namespace Korvane
