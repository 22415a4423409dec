/*
 * Feeds the runner line after line between two frames, until a command needs frames to pass or the
 * game is exiting.
 */
#include "Apps/Session/Script.h"

#include "Apps/Session/GameSession.h"

#include <iostream>

namespace Korvane {

Script::Script(GameSession& session, std::istream& commands, std::ostream& output)
    : Session(session), Commands(commands),
      Runner(session, [&output](std::string_view line) { output << line << std::endl; }) {}

void Script::Continue() {
    if (Session.Host.Scenes.GetScriptName().empty())
        return;
    try {
        Runner.Continue();
        while (!Runner.IsBusy() && !Session.Host.IsExiting()) {
            std::string line;
            if (!std::getline(Commands, line))
                return Session.Host.Exit();
            ++LineNumber;
            Runner.Start(line);
        }
    } catch (const std::exception& failure) {
        // LineNumber moves only when a line is read, so a pending command that fails later still
        // reports the line that began it.
        throw CommandError("line " + std::to_string(LineNumber) + ": " + failure.what());
    }
}

} // namespace Korvane
