/*
 * Declares the screen classes in one place, so that a screen can name another as its target
 * without including that screen's code. Since classes are compared by address, each must have a
 * single definition that every user refers to.
 */
#pragma once

#include "Logic/Screens/ScreenClass.h"

/// The classes of the front-end and race screens. Each is defined in the file of its screen.
namespace Korvane::Screens {

extern const ScreenClass LogoMenu;
extern const ScreenClass IntroMenu;
extern const ScreenClass MainMenu;
extern const ScreenClass GameModeSelect;
extern const ScreenClass TrackSelect;
extern const ScreenClass CarSelect;
extern const ScreenClass TournamentSelect;
extern const ScreenClass TournamentOverview;
extern const ScreenClass TournamentCompleted;
extern const ScreenClass GameCompletedPopup;
extern const ScreenClass ControlsMenu;
extern const ScreenClass GamepadInstructions;
extern const ScreenClass ExtrasCredits;
extern const ScreenClass InGameMenu;
extern const ScreenClass HelpMenu;
extern const ScreenClass HitTutorialMenu;
extern const ScreenClass ConfirmMenu;
extern const ScreenClass UnlockMenu;
extern const ScreenClass RaceResultScreen;

// ScreenContext's constructor registers this list, which is how the command "open" finds these
// screens by name. A new class has to be added here as well as declared above, unless it is
// registered through AddClasses or AddClass.
inline constexpr const ScreenClass* All[] = {
    &LogoMenu,        &IntroMenu,           &MainMenu,           &GameModeSelect,      &TrackSelect,
    &CarSelect,       &TournamentSelect,    &TournamentOverview, &TournamentCompleted, &GameCompletedPopup,
    &ControlsMenu,    &GamepadInstructions, &ExtrasCredits,      &InGameMenu,          &HelpMenu,
    &HitTutorialMenu, &ConfirmMenu,         &UnlockMenu,         &RaceResultScreen,
};

} // namespace Korvane::Screens
