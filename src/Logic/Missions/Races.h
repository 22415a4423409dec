#pragma once

#include "Logic/Engine/Core.h"
#include "Logic/InputDevices/JoystickPressures.h"
#include "Logic/InputDevices/TiltFilter.h"
#include "Logic/Missions/CutsceneOverlay.h"
#include "Logic/Missions/HudProtocol.h"
#include "Logic/Missions/MissionProtocol.h"
#include "Logic/Missions/RaceScreens.h"

namespace Korvane {

class GameData;
class Menus;
class Mission;

/// The state that outlives a single race. It defines the component "Hud".
class Races {
public:
    Races(Core& engine, GameData& data, Menus& menus);

    /// `ActiveMission` while it runs a race; null in the menus.
    BaseMission* GetRaceMission() const { return ActiveMission ? ActiveMission->AsRace() : nullptr; }
    /// The race that is chosen in the active game mode.
    Mission& GetActiveRace() const;
    /// Ends the cycling camera of a finished race, if one was ever started.
    void StopEndRaceCamera();

    Core& Engine;
    GameData& Data;
    Menus& MenuSystem;
    /// Set at start-up, before any race.
    RaceScreens* Screens = nullptr;

    TiltFilter Tilt;
    JoystickPressures Pressures;

    Slot<MissionProtocol> ActiveMission;
    /// The overlay before or after a race.
    Slot<CutsceneOverlay> CutsceneBars;
    /// Unset in play: a race keeps its HUD in the human's record.
    Slot<HudProtocol> HUD;
    std::optional<SchedulerThread> EndRaceCameraThread;
    /// The lobby users who came or went while no HUD could show it.
    std::vector<std::uint64_t> DisconnectedUsers;

private:
    void ResetOverlays();
};

} // namespace Korvane
