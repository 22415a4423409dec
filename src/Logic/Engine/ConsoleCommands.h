#pragma once

#include "Host/Text.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace Korvane {

/// Thrown by a command that cannot be carried out. The message is one line for whoever entered it.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The commands that the game adds to the developer console.
class ConsoleCommands {
public:
    void Define(const std::string& name, std::function<void()> command);
    /// A command with one argument, which `argumentName` describes in its usage line.
    void Define(const std::string& name, const std::string& argumentName,
                std::function<void(const std::string&)> command);

    /// Throws `CommandError` for an unknown command or the wrong arguments.
    void Run(std::string_view name, std::string_view argument) const;

private:
    std::map<std::string, std::function<void(const std::string&)>, LessIgnoringCase> Commands;
};

} // namespace Korvane
