/*
 * Builds the concrete race screens behind the RaceScreens interface, so that missions can ask for
 * them without knowing their classes. The screens share the one context, and the caller receives
 * them as shared pointers.
 */
#include "Logic/Screens/RaceScreenFactory.h"

#include "Logic/Missions/Races.h"
#include "Logic/Screens/CutsceneBars.h"
#include "Logic/Screens/HUD_Race.h"
#include "Logic/Screens/PauseOverlays.h"

namespace Korvane {

RaceScreenFactory::RaceScreenFactory(ScreenContext& context) : Context(context) {
    // Missions reach the factory through this pointer, so it has to live as long as they may ask
    // for screens.
    Context.Racing.Screens = this;
}

std::shared_ptr<CutsceneOverlay> RaceScreenFactory::MakeCutsceneBars() {
    return std::make_shared<HUD_CutsceneBars>(Context);
}

std::shared_ptr<CutsceneOverlay> RaceScreenFactory::MakeCutsceneFinished() {
    return std::make_shared<HUD_CutsceneFinished>(Context);
}

std::shared_ptr<RaceHud> RaceScreenFactory::MakeRaceHud(BaseMission& mission, RacePlayer& player) {
    return std::make_shared<HUD_Race>(Context, &mission, &player);
}

std::shared_ptr<MenuScreen> RaceScreenFactory::MakeInGameMenu() {
    return std::make_shared<InGameMenu>(Context);
}

std::shared_ptr<MenuScreen> RaceScreenFactory::MakeHelpMenu() {
    return std::make_shared<HelpMenu>(Context);
}

std::shared_ptr<MenuScreen> RaceScreenFactory::MakeHitTutorialMenu(RacePlayer& player) {
    const auto tutorial = std::make_shared<HitTutorialMenu>(Context);
    // Set after construction, because the menu's constructor takes only the context and the
    // previous class.
    tutorial->Player = &player;
    return tutorial;
}

} // namespace Korvane
