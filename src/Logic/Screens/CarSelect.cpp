#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::CarSelect{"CarSelect", "menu_carselect"};

} // namespace Korvane
