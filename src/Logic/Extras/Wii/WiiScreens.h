#pragma once

#include "Logic/Screens/ScreenClass.h"

/// What the Wii shows before the title screen.
namespace Korvane::Screens {

/// It ends by calling the context's `LoadGame`.
extern const ScreenClass StrapReminder;
/// The save-memory check. Its "previous" class is that of the screen to show next.
extern const ScreenClass WiiNANDMenu;

inline constexpr const ScreenClass* OfTheWii[] = {&StrapReminder, &WiiNANDMenu};

} // namespace Korvane::Screens
