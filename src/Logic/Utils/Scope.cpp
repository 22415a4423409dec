#include "Logic/Utils/Scope.h"

namespace Korvane {

void Scope::End() {
    Alive.reset();
    while (!CleanUps.empty()) {
        const auto cleanUp = std::move(CleanUps.back());
        CleanUps.pop_back();
        cleanUp();
    }
}

void Scope::OnEnd(std::function<void()> cleanUp) {
    if (HasEnded())
        cleanUp();
    else
        CleanUps.push_back(std::move(cleanUp));
}

} // namespace Korvane
