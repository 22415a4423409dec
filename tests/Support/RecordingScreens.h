#pragma once

#include "Logic/Missions/Races.h"
#include "Support/TempFolder.h"

namespace Korvane::Testing {

/// Race screens that show nothing and note what a mission asks of them. No key works them.
class RecordingScreens final : public RaceScreens {
public:
    /// The pause overlays get their layout from `saves`.
    RecordingScreens(Races& racing, const TempFolder& saves);

    std::shared_ptr<CutsceneOverlay> MakeCutsceneBars() override;
    std::shared_ptr<CutsceneOverlay> MakeCutsceneFinished() override;
    std::shared_ptr<RaceHud> MakeRaceHud(BaseMission& mission, RacePlayer& player) override;
    std::shared_ptr<MenuScreen> MakeInGameMenu() override { return MakePauseOverlay("InGameMenu"); }
    std::shared_ptr<MenuScreen> MakeHelpMenu() override { return MakePauseOverlay("HelpMenu"); }
    std::shared_ptr<MenuScreen> MakeHitTutorialMenu(RacePlayer&) override {
        return MakePauseOverlay("HitTutorialMenu");
    }

    /// The calls since the last time, as in "SetLapCount 1/3".
    std::vector<std::string> TakeCalls() { return std::exchange(Calls, {}); }

    std::vector<std::string> Calls;
    // What is set every frame is kept here instead.
    std::string TimeBig;
    std::string TimeSmall;
    std::string Rank;

private:
    std::shared_ptr<MenuScreen> MakePauseOverlay(std::string_view className);

    Races& Racing;
};

} // namespace Korvane::Testing
