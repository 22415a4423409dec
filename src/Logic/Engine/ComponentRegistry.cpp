#include "Logic/Engine/ComponentRegistry.h"

namespace Korvane {

void ComponentRegistry::Define(std::string name, std::function<void()> initialise) {
    Initialisers[std::move(name)] = std::move(initialise);
}

bool ComponentRegistry::Run(std::string_view name) const {
    const auto component = Initialisers.find(name);
    if (component == Initialisers.end())
        return false;
    component->second();
    return true;
}

void ComponentRegistry::RunFolder(std::string_view folder) const {
    for (const auto& [name, initialise] : Initialisers) {
        if (name.rfind('/') == folder.size() && EqualIgnoringCase(name.substr(0, folder.size()), folder))
            initialise();
    }
}

void ComponentRegistry::DebugFile(std::string_view name) const {
    try {
        Run(name);
    } catch (const std::exception& failure) {
        Console.Print("^1" + std::string(name) + ": " + failure.what());
    }
}

} // namespace Korvane
