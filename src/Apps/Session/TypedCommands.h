#pragma once

#include "Apps/Session/CommandRunner.h"

namespace Korvane {

/// Carries out what is entered on the developer console. A command that fails prints one line there.
class TypedCommands {
public:
    explicit TypedCommands(GameSession& session);

    /// To be called once between any two frames.
    void Continue();

private:
    GameSession& Session;
    CommandRunner Runner;
};

} // namespace Korvane
