#pragma once

#include "Host/Interface.h"

#include <string>
#include <string_view>

namespace Korvane {

/// Messages for developers, and their commands, and the few that the player should see.
class ConsoleService : public Interface {
public:
    /// Writes one line. "^" and a digit set the colour of what follows.
    virtual void Print(std::string_view text) = 0;
    /// Writes a line that the player should see too, even without the console: why the game cannot do something
    /// that it is asked to. Only on the console, in the warning colour, unless the host has a better place for it.
    virtual void Warn(std::string_view text) { Print("^3" + std::string(text)); }
    virtual void MessageBox(std::string_view text, std::string_view caption) = 0;
    virtual void StackTrace() = 0;

    /// Copies every later line to a plain-text log.
    virtual void TXTConsole(std::string_view fileName) = 0;
    /// Copies every later line to a rich-text log, in its colours.
    virtual void RTFConsole(std::string_view fileName) = 0;

    /// Runs a console command between this frame and the next.
    virtual void ExecuteCommand(std::string_view line) = 0;
};

} // namespace Korvane
