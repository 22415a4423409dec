#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::TrackSelect{"TrackSelect", "menu_trackselect"};

} // namespace Korvane
