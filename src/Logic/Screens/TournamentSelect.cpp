#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::TournamentSelect{"TournamentSelect", "menu_tournament"};

} // namespace Korvane
