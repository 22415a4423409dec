#pragma once

#include "Logic/Screens/ScreenClass.h"

namespace Korvane::Screens {

/// Where the player waits for a lobby's race.
extern const ScreenClass Lobby_Connecting;

} // namespace Korvane::Screens
