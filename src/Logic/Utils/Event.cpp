/*
 * Calls each listener once, either at the signal or at once if that has already come.
 */
#include "Logic/Utils/Event.h"

#include <utility>

namespace Korvane {

Event::ListenerID Event::AddListener(std::function<void()> listener) {
    const ListenerID id{NextID++};
    if (Signaled)
        listener();
    else
        Listeners.emplace(id, std::move(listener));
    return id;
}

void Event::Signal() {
    Signaled = true;
    // The map is emptied before the calls, so listeners can add or delete others without
    // disturbing this loop.
    for (const auto& [id, listener] : std::exchange(Listeners, {}))
        listener();
}

} // namespace Korvane
