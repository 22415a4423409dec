#pragma once

#include "Logic/Missions/RaceScreens.h"

namespace Korvane {

class ScreenContext;

/// Gives the missions their HUD, their overlays and their pause screens.
class RaceScreenFactory final : public RaceScreens {
public:
    /// Puts itself at the missions' service.
    explicit RaceScreenFactory(ScreenContext& context);

    std::shared_ptr<CutsceneOverlay> MakeCutsceneBars() override;
    std::shared_ptr<CutsceneOverlay> MakeCutsceneFinished() override;
    std::shared_ptr<RaceHud> MakeRaceHud(BaseMission& mission, RacePlayer& player) override;

    std::shared_ptr<MenuScreen> MakeInGameMenu() override;
    std::shared_ptr<MenuScreen> MakeHelpMenu() override;
    std::shared_ptr<MenuScreen> MakeHitTutorialMenu(RacePlayer& player) override;

private:
    ScreenContext& Context;
};

} // namespace Korvane
