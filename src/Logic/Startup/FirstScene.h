#pragma once

#include <optional>
#include <string>

namespace Korvane {

struct Floors;

/// Asks for the menu scene with the first screen or, in a quick start, for the race that the parameter names.
void LoadGame(Floors& game, const std::optional<std::string>& parameter);
/// Asks for the Wii's first scene, whose screen calls `LoadGame` when it ends.
void LoadStrapReminder(Floors& game);

} // namespace Korvane
