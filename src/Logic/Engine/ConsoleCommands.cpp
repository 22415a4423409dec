#include "Logic/Engine/ConsoleCommands.h"

namespace Korvane {

void ConsoleCommands::Define(const std::string& name, std::function<void()> command) {
    Commands[name] = [name, command = std::move(command)](const std::string& argument) {
        if (!argument.empty())
            throw CommandError("usage: " + name);
        command();
    };
}

void ConsoleCommands::Define(const std::string& name, const std::string& argumentName,
                             std::function<void(const std::string&)> command) {
    Commands[name] = [usage = name + ' ' + argumentName, command = std::move(command)](const std::string& argument) {
        if (argument.empty())
            throw CommandError("usage: " + usage);
        command(argument);
    };
}

void ConsoleCommands::Run(std::string_view name, std::string_view argument) const {
    const auto command = Commands.find(name);
    if (command == Commands.end())
        throw CommandError("unknown command '" + std::string(name) + "'");
    command->second(std::string(argument));
}

} // namespace Korvane
