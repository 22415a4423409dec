/*
 * Hands out rising handles and uses their order both to call listeners in turn and to switch whole
 * ranges of them off. An event is delivered in two steps: `Find` takes a snapshot of the audience,
 * then `Call` runs it.
 */
#include "Runtime/Input/ListenerTable.h"

namespace Korvane::Runtime {

KeyListenerHandle ListenerTable::Add(KeyCode key, KeyEvent event, std::function<void()> callback) {
    const KeyListenerHandle handle{NextHandle++};
    Listeners.emplace(handle, Listener{key, event, std::move(callback)});
    return handle;
}

void ListenerTable::EnableAll() {
    // Handles start at 1, so a zero bound lets all of them through.
    FirstEnabled = {};
    FirstLate.reset();
}

ListenerTable::Audience ListenerTable::Find(KeyCode key, KeyEvent event) const {
    Audience audience;
    for (const auto& [handle, listener] : Listeners) {
        // With bounds 3 and 6, only handles 3, 4 and 5 are enabled.
        const bool enabled = handle >= FirstEnabled && (!FirstLate || handle < *FirstLate);
        if (listener.Key == key && listener.Event == event && enabled)
            audience.push_back(handle);
    }
    return audience;
}

void ListenerTable::Call(const Audience& audience) const {
    for (const KeyListenerHandle handle : audience) {
        // Looked up afresh each time, because an earlier callback may have removed this listener.
        const auto listener = Listeners.find(handle);
        if (listener == Listeners.end())
            continue;
        const auto callback = listener->second.Callback; // A copy, since it may remove itself.
        callback();
    }
}

} // namespace Korvane::Runtime
