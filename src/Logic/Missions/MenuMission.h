#pragma once

#include "Logic/Missions/Races.h"

namespace Korvane {

/// What stands in `ActiveMission` while the menus run.
class MenuMission final : public MissionProtocol {
public:
    /// Readies the scene for the menus, and makes a new one the active mission.
    static void Begin(Races& racing);

    std::string_view GetClassName() const override { return "MenuMission"; }
};

} // namespace Korvane
