#pragma once

#include "Host/ConsoleService.h"
#include "Host/Text.h"

#include <functional>
#include <map>
#include <string>

namespace Korvane {

/// The game's initialisers by name, such as "Cars" or "InputDevices/Keyboard". Any of them may be run again while
/// the game runs, so each resets its objects in place and leaves nothing pointing at replaced ones.
class ComponentRegistry {
public:
    explicit ComponentRegistry(ConsoleService& console) : Console(console) {}

    void Define(std::string name, std::function<void()> initialise);

    /// False, and nothing else, when there is no such component.
    bool Run(std::string_view name) const;
    /// Runs the components that lie directly in the folder, in name order.
    void RunFolder(std::string_view folder) const;
    /// Like `Run`, but a failure is printed instead of thrown.
    void DebugFile(std::string_view name) const;

private:
    ConsoleService& Console;
    std::map<std::string, std::function<void()>, LessIgnoringCase> Initialisers;
};

} // namespace Korvane
