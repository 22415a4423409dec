#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::GameCompletedPopup{"GameCompletedPopup", "menu_GameCompletedPopup"};

} // namespace Korvane
