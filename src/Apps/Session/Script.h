#pragma once

#include "Apps/Session/CommandRunner.h"

#include <iosfwd>

namespace Korvane {

/// Plays the game from a text of commands, from the moment the first scene stands. Its end ends the game.
class Script {
public:
    Script(GameSession& session, std::istream& commands, std::ostream& output);

    /// To be called once between any two frames. A line that fails throws `CommandError` with its number.
    void Continue();

private:
    GameSession& Session;
    std::istream& Commands;
    CommandRunner Runner;
    int LineNumber = 0;
};

} // namespace Korvane
