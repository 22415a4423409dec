/*
 * Gives this screen's class record a name and no builder.
 */
#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::InGameMenu{"InGameMenu", ""};

} // namespace Korvane
