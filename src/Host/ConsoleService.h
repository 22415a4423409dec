#pragma once

#include "Host/Interface.h"

#include <string_view>

namespace Korvane {

/// Messages for developers, and their commands.
class ConsoleService : public Interface {
public:
    /// Writes one line. "^" and a digit set the colour of what follows.
    virtual void Print(std::string_view text) = 0;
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
