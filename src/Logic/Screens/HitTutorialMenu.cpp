/*
 * Defines this screen's class record from its name alone, without a builder.
 */
#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::HitTutorialMenu{"HitTutorialMenu", ""};

} // namespace Korvane
