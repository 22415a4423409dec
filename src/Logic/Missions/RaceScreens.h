#pragma once

#include "Host/Interface.h"

#include <memory>

namespace Korvane {

class BaseMission;
class CutsceneOverlay;
class MenuScreen;
class RaceHud;
struct RacePlayer;

/// Builds what a mission shows. The mission puts each object in its place.
class RaceScreens : public Interface {
public:
    /// Asked for while the mission is still being built: it has no riders yet and is not `ActiveMission`.
    virtual std::shared_ptr<CutsceneOverlay> MakeCutsceneBars() = 0;
    virtual std::shared_ptr<CutsceneOverlay> MakeCutsceneFinished() = 0;
    /// The mission and the rider outlive it.
    virtual std::shared_ptr<RaceHud> MakeRaceHud(BaseMission& mission, RacePlayer& player) = 0;

    virtual std::shared_ptr<MenuScreen> MakeInGameMenu() = 0;
    virtual std::shared_ptr<MenuScreen> MakeHelpMenu() = 0;
    virtual std::shared_ptr<MenuScreen> MakeHitTutorialMenu(RacePlayer& player) = 0;
};

} // namespace Korvane
