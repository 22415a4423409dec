/*
 * Defines one screen's class record from two strings, with no builder.
 */
#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::ExtrasCredits{"ExtrasCredits", "menu_main_credits"};

} // namespace Korvane
