/*
 * Registers a set of console commands for reloading scripts and data, refreshing the menu, trying
 * out scenes and inspecting the engine. Each command is a small lambda that passes the game, or
 * the part of the engine it needs, to a helper here or in the startup and camera code. Nothing
 * runs at registration. A helper that cannot do its work may throw `CommandError`, as `ParnTest`
 * does.
 */
#include "Logic/Startup/ConsoleHelpers.h"

#include "Logic/Engine/CameraHelpers.h"
#include "Logic/Startup/Floors.h"
#include "Logic/Startup/LiveReload.h"
#include "Logic/Startup/ScriptMain.h"

namespace Korvane {
namespace {

void ParnTest(WorldService& world) {
    const VehicleRef vehicle = world.GetCar(0);
    // A missing vehicle counts as a missing rider, so the one check below covers both.
    const RiderFigureRef rider = vehicle ? vehicle->GetCharacter(0) : nullptr;
    if (!rider)
        throw CommandError("there is no rider in this scene");
    rider->LoadAnimationLocal("ThrowF.QVA");
    rider->PlayAnimationLocal("ThrowF.QVA");
}

// Starts a game with a fixed player and fixed rules. Only the track comes from the caller, and it
// is passed on as typed.
void StartStunt(SteamService& steam, const std::string& track) {
    steam.StartSPGame({.Player = {.ID = steam.Steam_GetSteamID(),
                                  .Name = "Ostel",
                                  .Car = "QuarnelCar03",
                                  .Skin = 0,
                                  .Tuning = "Default",
                                  .Character = "Characters\\Player22"},
                       .Rules = {.GameType = 2,
                                 .Track = track,
                                 .LapCount = 3,
                                 .DamageMultiplier = 1,
                                 .BoostHealing = true,
                                 .PhysicsSpeed = 0.84}});
}

void Cls(Floors& game) {
    if (game.ActiveConsole)
        game.ActiveConsole->Clear();
}

} // namespace

void DefineConsoleHelpers(Floors& game) {
    // The lambdas capture by reference. As `engine` is itself a reference, they hold on to the
    // engine and not to this local, but both it and `game` must outlive the commands.
    Core& engine = game.Engine;
    ConsoleCommands& commands = engine.Commands;
    commands.Define("cls", [&] { Cls(game); });
    // Prints kilobytes, whatever the command's name suggests.
    commands.Define("gb", [&] { engine.Print(std::to_string(engine.Host.System.GetKilobytesInUse()) + " kB"); });
    commands.Define("ScriptRefresh", [&] { ScriptMain(game); });
    commands.Define("LoadMissions", [&] { LoadMissions(game); });
    commands.Define("LoadWeapons", [&] { LoadWeapons(game); });
    commands.Define("RefreshActiveMenu", [&] { RefreshActiveMenu(game); });
    commands.Define("SkipIntro", [&] { engine.Host.World.TriggerTarget("SkipIntro"); });
    commands.Define("StartStunt", "NAME", [&](const std::string& name) { StartStunt(engine.Host.Steam, name); });
    commands.Define("ParnTest", [&] { ParnTest(engine.Host.World); });
    commands.Define("GetCamPlane", [&] { GetCamPlane(engine); });
    commands.Define("BindCar", [&] { BindCar(engine); });
    commands.Define("Reset", [&] { engine.ResetSchedulers(); });
}

} // namespace Korvane
