#pragma once

#include <functional>

// The two ways out of a race. Each ends the pause, asks for a scene and clears the menu stack.

namespace Korvane {

class ScreenContext;

/// Runs the same race again, from its intro.
void RestartRace(ScreenContext& context);
/// Goes back to the menus' scene, in which `openScreen` builds the first screen. It outlives its author.
void LeaveRace(ScreenContext& context, std::function<void(ScreenContext&)> openScreen);

} // namespace Korvane
