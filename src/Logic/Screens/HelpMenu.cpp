/*
 * Defines one screen's class record with an empty second string.
 */
#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::HelpMenu{"HelpMenu", ""};

} // namespace Korvane
