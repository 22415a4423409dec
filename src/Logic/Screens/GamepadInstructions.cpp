/*
 * Sets up one screen's class record from two strings, without a builder.
 */
#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::GamepadInstructions{"GamepadInstructions", "menu_gamepadinstructions"};

} // namespace Korvane
