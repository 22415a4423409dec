#pragma once

#include "Logic/Engine/Core.h"
#include "Logic/InputDevices/TiltFilter.h"
#include "Logic/Missions/MissionProtocol.h"

namespace Korvane {

/// The state that outlives a single race.
class Races {
public:
    explicit Races(Core& engine)
        : Engine(engine), ActiveMission(engine.Retired), CutsceneBars(engine.Retired), HUD(engine.Retired) {}

    Core& Engine;
    TiltFilter Tilt;
    Slot<MissionProtocol> ActiveMission;
    /// The overlay before or after a race.
    Slot<FrameHandler> CutsceneBars;
    /// Unset in play: a race keeps its HUD in the human's record.
    Slot<FrameHandler> HUD;
};

} // namespace Korvane
