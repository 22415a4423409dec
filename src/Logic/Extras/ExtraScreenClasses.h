#pragma once

#include "Logic/Screens/ScreenClass.h"

/// The screens that no menu leads to. Each is defined in the file of its screen.
namespace Korvane::Screens {

extern const ScreenClass OptionsMenu;
extern const ScreenClass AudioOptions;
extern const ScreenClass ExitPopup;
extern const ScreenClass WebsiteMenu;
extern const ScreenClass SubscribeMenu;
extern const ScreenClass StartGame;
extern const ScreenClass MultiPlayer;
extern const ScreenClass ServerList;
extern const ScreenClass Lobby;
extern const ScreenClass GameUpgrades;

inline constexpr const ScreenClass* Extra[] = {
    &OptionsMenu, &AudioOptions, &ExitPopup,  &WebsiteMenu, &SubscribeMenu,
    &StartGame,   &MultiPlayer,  &ServerList, &Lobby,       &GameUpgrades,
};

// `ExtraScreens` builds these two, on the state that it keeps for them.
inline constexpr ScreenClass VideoOptions{"VideoOptions"};
inline constexpr ScreenClass Shop{"Shop"};

} // namespace Korvane::Screens
