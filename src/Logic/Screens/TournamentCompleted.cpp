#include "Logic/Screens/Screens.h"

namespace Korvane {

const ScreenClass Screens::TournamentCompleted{"TournamentCompleted", "menu_tournament"};

} // namespace Korvane
