#pragma once

#include "Host/InputService.h"

#include <map>
#include <optional>
#include <vector>

namespace Korvane::Runtime {

/// The key listeners, which are called in the order they were added and may add and remove listeners meanwhile.
class ListenerTable {
public:
    using Audience = std::vector<KeyListenerHandle>;

    KeyListenerHandle Add(KeyCode key, KeyEvent event, std::function<void()> callback);
    void Remove(KeyListenerHandle handle) { Listeners.erase(handle); }
    void DisableAll() { FirstEnabled = KeyListenerHandle{NextHandle}; }
    /// Silences those that are added from now on.
    void DisableLater() { FirstLate = KeyListenerHandle{NextHandle}; }
    void EnableAll();
    std::size_t Count() const { return Listeners.size(); }

    /// Those who listen for the event now.
    Audience Find(KeyCode key, KeyEvent event) const;
    /// Calls those of them who are still there.
    void Call(const Audience& audience) const;

private:
    struct Listener {
        KeyCode Key;
        KeyEvent Event;
        std::function<void()> Callback;
    };

    std::map<KeyListenerHandle, Listener> Listeners;
    int NextHandle = 1;
    KeyListenerHandle FirstEnabled{};
    std::optional<KeyListenerHandle> FirstLate;
};

} // namespace Korvane::Runtime
