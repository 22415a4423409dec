/*
 * Runs console commands between frames and prints their failures instead of passing them on.
 */
#include "Apps/Session/TypedCommands.h"

#include "Apps/Session/GameSession.h"

namespace Korvane {

TypedCommands::TypedCommands(GameSession& session)
    : Session(session), Runner(session, [this](std::string_view line) { Session.Host.Console.Print(line); }) {}

void TypedCommands::Continue() {
    try {
        Runner.Continue();
        // At most one command is taken per call, and none while an earlier one is still waiting
        // for frames.
        if (const auto line = Runner.IsBusy() ? std::nullopt : Session.Host.Console.TakeCommand())
            Runner.Start(*line);
    } catch (const std::exception& failure) {
        Session.Host.Console.Print(std::string("^1") + failure.what());
    }
}

} // namespace Korvane
