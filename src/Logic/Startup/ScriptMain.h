#pragma once

namespace Korvane {

struct Floors;

/// Initialises every component in order, reads the saved progress and saves the settings.
/// A component with nothing to reset defines no initialiser, and is passed over.
void ScriptMain(Floors& game);
void LoadMissions(Floors& game);
void LoadWeapons(Floors& game);

} // namespace Korvane
