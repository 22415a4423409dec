#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::RaceResultScreen{"RaceResultScreen", ""};

} // namespace Korvane
