#include "Logic/Missions/Races.h"

#include "Logic/Game/GameData.h"

namespace Korvane {
namespace {

/// The camera cuts to a new view rather than glide there.
constexpr double InstantModeLerp = 10000;

} // namespace

Races::Races(Core& engine, GameData& data, Menus& menus)
    : Engine(engine), Data(data), MenuSystem(menus), Pressures(engine.Host.Input), ActiveMission(engine.Retired),
      CutsceneBars(engine.Retired), HUD(engine.Retired) {
    Engine.Components.Define("Hud", [this] { ResetOverlays(); });
}

void Races::ResetOverlays() {
    CutsceneBars = nullptr;
    HUD = nullptr;
    DisconnectedUsers.clear();
    Engine.Host.Settings.Var("LaunchAngle", 0);
}

Mission& Races::GetActiveRace() const {
    // `ScriptRefresh` forgets the mode under a running race, whose times then go where nothing keeps them.
    return (Data.ActiveGameMode ? *Data.ActiveGameMode : Data.Test).GetActiveRace();
}

void Races::StopEndRaceCamera() {
    if (!EndRaceCameraThread)
        return;
    Engine.PhysicsThread.Stop(*EndRaceCameraThread);
    Engine.Host.Settings.Var("modelerp", InstantModeLerp);
}

} // namespace Korvane
