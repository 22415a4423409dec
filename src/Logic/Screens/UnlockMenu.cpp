#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::UnlockMenu{"UnlockMenu", ""};

} // namespace Korvane
