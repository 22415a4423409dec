#include "Logic/Startup/ConsoleHelpers.h"

#include "Logic/Startup/Floors.h"
#include "Logic/Startup/LiveReload.h"
#include "Logic/Startup/ScriptMain.h"

namespace Korvane {

void DefineConsoleHelpers(Floors& game) {
    Core& engine = game.Engine;
    ConsoleCommands& commands = engine.Commands;
    commands.Define("gb", [&] { engine.Print(std::to_string(engine.Host.System.GetKilobytesInUse()) + " kB"); });
    commands.Define("ScriptRefresh", [&] { ScriptMain(game); });
    commands.Define("LoadMissions", [&] { LoadMissions(game); });
    commands.Define("LoadWeapons", [&] { LoadWeapons(game); });
    commands.Define("RefreshActiveMenu", [&] { RefreshActiveMenu(game); });
    commands.Define("Reset", [&] { engine.ResetSchedulers(); });
}

} // namespace Korvane
