#pragma once

namespace Korvane {

struct Floors;

/// Adds the developers' odds and ends to the console's commands.
void DefineConsoleHelpers(Floors& game);

} // namespace Korvane
