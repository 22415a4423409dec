#pragma once

namespace Korvane {

struct Floors;

/// Watches the components, texts, layouts and fonts, and reloads what changes while the game runs.
void MonitorDevelopmentFiles(Floors& game);

/// Loads the menu system again, which drops every thread, and rebuilds the screen, overlay and HUD that stand.
void RefreshActiveMenu(Floors& game);

} // namespace Korvane
