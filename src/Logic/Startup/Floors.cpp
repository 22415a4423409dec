#include "Logic/Startup/Floors.h"

#include "Logic/Engine/VideoPresets.h"
#include "Logic/Extras/Wii/WiiScreens.h"
#include "Logic/InputDevices/FixedDevices.h"
#include "Logic/Startup/DefaultSettings.h"

namespace Korvane {

Floors::Floors(const HostServices& host, const GameOptions& options)
    : Engine(host, options), Joysticks(Engine), Data(Engine), MenuSystem(Engine, Data),
      Racing(Engine, Data, MenuSystem) {
    DefineDefaultSettings(Engine);
    DefineVideoPresets(Engine);
    DefineFixedDevices(Engine);
    FrontEnd.AddClasses(Screens::OfTheWii);
}

Floors::~Floors() {
    // Screens and missions refer to every floor, so they go while all floors still stand.
    MenuSystem.ActiveMenu = nullptr;
    Racing.CutsceneBars = nullptr;
    Racing.HUD = nullptr;
    Racing.ActiveMission = nullptr;
    Engine.ResetSchedulers();
    Engine.ResetFuncs.clear();
    Engine.Retired.Release();
}

} // namespace Korvane
