#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::TournamentOverview{"TournamentOverview", "menu_tournament"};

} // namespace Korvane
