#include "Logic/Startup/ConsoleHelpers.h"

#include "Logic/Engine/CameraHelpers.h"
#include "Logic/Startup/Floors.h"
#include "Logic/Startup/LiveReload.h"
#include "Logic/Startup/ScriptMain.h"

namespace Korvane {
namespace {

void ParnTest(WorldService& world) {
    const VehicleRef vehicle = world.GetCar(0);
    const RiderFigureRef rider = vehicle ? vehicle->GetCharacter(0) : nullptr;
    if (!rider)
        throw CommandError("there is no rider in this scene");
    rider->LoadAnimationLocal("ThrowF.QVA");
    rider->PlayAnimationLocal("ThrowF.QVA");
}

} // namespace

void DefineConsoleHelpers(Floors& game) {
    Core& engine = game.Engine;
    ConsoleCommands& commands = engine.Commands;
    commands.Define("gb", [&] { engine.Print(std::to_string(engine.Host.System.GetKilobytesInUse()) + " kB"); });
    commands.Define("ScriptRefresh", [&] { ScriptMain(game); });
    commands.Define("LoadMissions", [&] { LoadMissions(game); });
    commands.Define("LoadWeapons", [&] { LoadWeapons(game); });
    commands.Define("RefreshActiveMenu", [&] { RefreshActiveMenu(game); });
    commands.Define("SkipIntro", [&] { engine.Host.World.TriggerTarget("SkipIntro"); });
    commands.Define("ParnTest", [&] { ParnTest(engine.Host.World); });
    commands.Define("GetCamPlane", [&] { GetCamPlane(engine); });
    commands.Define("BindCar", [&] { BindCar(engine); });
    commands.Define("Reset", [&] { engine.ResetSchedulers(); });
}

} // namespace Korvane
