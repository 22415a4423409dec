/*
 * Defines the controls screen's class, which names no builder here.
 */
#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::ControlsMenu{"ControlsMenu", "menu_ControlsMenu"};

} // namespace Korvane
