#pragma once

#include <functional>
#include <map>

namespace Korvane {

/// A one-shot signal. Listeners that come too late are called at once.
class Event {
public:
    enum class ListenerID : int {};

    ListenerID AddListener(std::function<void()> listener);
    void DelListener(ListenerID listener) { Listeners.erase(listener); }
    void Signal();
    /// Lets listeners queue again.
    void Reset() { Signaled = false; }

private:
    bool Signaled = false;
    std::map<ListenerID, std::function<void()>> Listeners;
    int NextID = 0;
};

} // namespace Korvane
