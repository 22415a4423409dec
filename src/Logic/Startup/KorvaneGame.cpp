/*
 * Builds the game, boots it and runs it frame by frame. The constructor defines the components and
 * callbacks that `Boot` later reaches by name or through `FrontEnd`. `Boot` then mounts storage,
 * opens devices, applies settings and runs the components before it asks for the first scene.
 */
#include "Logic/Startup/KorvaneGame.h"

#include "Logic/Engine/SettingTable.h"
#include "Logic/Startup/ConsoleHelpers.h"
#include "Logic/Startup/DeviceSetup.h"
#include "Logic/Startup/FirstScene.h"
#include "Logic/Startup/LiveReload.h"
#include "Logic/Startup/ScriptMain.h"

namespace Korvane {
namespace {

constexpr Setting EarliestSettings[] = {{"outputfiles", 0}, {"Writefontfiles", 1}, {"HQFonts", 1}};

} // namespace

KorvaneGame::KorvaneGame(const HostServices& host, const GameOptions& options) : Floors(host, options) {
    WriteSettings(host.Settings, EarliestSettings);
    Engine.Components.Define("ScriptMain", [this] { ScriptMain(*this); });
    DefineConsoleHelpers(*this);
    FrontEnd.LoadGame = [this] { LoadGame(*this, std::nullopt); };
}

void KorvaneGame::Main(const std::optional<std::string>& parameter) {
    Boot(parameter);
    // The host does the work of a frame, calling back through the entry points; the game ends when
    // it returns false.
    while (Engine.Host.System.DoFrame()) {
    }
}

void KorvaneGame::Boot(const std::optional<std::string>& parameter) {
    SystemService& system = Engine.Host.System;
    // Any parameter, even an empty one, means a quick start. `LoadGame` reads this flag later.
    Engine.Demo = parameter.has_value();
    if (system.Win32())
        MonitorDevelopmentFiles(*this);
    MountFileSystems(Engine);
    OpenLogs(Engine);
    OpenDevices(Engine);
    ApplySettings(Engine);
    InitialiseComponents();

    if (system.Wii())
        system.LoadHomeMenu();
    Engine.Host.Layouts.CreateMenu("New_Menu", !system.Wii());
    // The parameter is not passed on here; `LoadGame` follows later through the
    // `FrontEnd.LoadGame` callback.
    if (system.Wii())
        LoadStrapReminder(*this);
    else
        LoadGame(*this, parameter);
}

void KorvaneGame::InitialiseComponents() {
    if (Engine.Options.Debug)
        Engine.Components.DebugFile("ScriptMain");
    else
        Engine.Components.Run("ScriptMain");
    Engine.Components.Run("ExtraConfig");
    Engine.Components.Run("devkeys");
}

} // namespace Korvane
