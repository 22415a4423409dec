#pragma once

namespace Korvane {

struct Floors;

/// Initialises every component in order, reads the saved progress and saves the settings.
void ScriptMain(Floors& game);
void LoadMissions(Floors& game);
void LoadWeapons(Floors& game);

} // namespace Korvane
