#include "Logic/Engine/KeyListeners.h"

#include <algorithm>
#include <utility>

namespace Korvane {

struct KeyListenerRecord {
    std::vector<KeyListenerHandle> Handles;
    int ReportsToRepeat = 0;
};

namespace {

constexpr int ReportsBeforeRepeat = 15;
constexpr int ReportsBetweenRepeats = 3;

std::vector<KeyCode> GetKeyCodes(const InputService& input, const KeyList& keys) {
    std::vector<KeyCode> codes;
    for (const std::string_view key : keys)
        codes.push_back(input.GetKeyCode(key));
    return codes;
}

} // namespace

KeyListeners::KeyListeners(InputService& input)
    : Alt(GetKeyCodes(input, {"QVK_LALT", "QVK_RALT"})), Ctrl(GetKeyCodes(input, {"QVK_LCONTROL", "QVK_RCONTROL"})),
      Shift(GetKeyCodes(input, {"QVK_LSHIFT", "QVK_RSHIFT"})), Input(input) {}

KeyListenerGroup KeyListeners::AddKeyListeners(Scope& owner, const KeyList& keys, ListenerType type,
                                               GroupListener listener) {
    const auto group = std::make_shared<KeyListenerRecord>();
    if (owner.HasEnded())
        return group;
    owner.OnEnd([this, group] { DelKeyListeners(group); });

    const Listener callback = [group, listener = std::move(listener)] { listener(group); };
    switch (type) {
    case ListenerType::Down: Listen(group, keys, KeyEvent::Down, callback); break;
    case ListenerType::Up: Listen(group, keys, KeyEvent::Up, callback); break;
    case ListenerType::Pressed: Listen(group, keys, KeyEvent::Pressed, callback); break;
    case ListenerType::TimedDown: ListenWithRepeat(group, keys, callback); break;
    }
    return group;
}

KeyListenerGroup KeyListeners::AddKeyListeners(Scope& owner, const KeyList& keys, ListenerType type,
                                               Listener listener) {
    return AddKeyListeners(owner, keys, type,
                           [listener = std::move(listener)](const KeyListenerGroup&) { listener(); });
}

void KeyListeners::Listen(const KeyListenerGroup& group, const KeyList& keys, KeyEvent event,
                          const Listener& callback) {
    for (const KeyCode key : GetKeyCodes(Input, keys))
        group->Handles.push_back(Input.AddKeyListener(key, event, callback));
}

void KeyListeners::ListenWithRepeat(const KeyListenerGroup& group, const KeyList& keys, const Listener& callback) {
    Listen(group, keys, KeyEvent::Down, [this, group, callback] {
        group->ReportsToRepeat = ReportsBeforeRepeat;
        RepeatListeners = group;
        callback();
    });
    Listen(group, keys, KeyEvent::Up, [this, group] {
        if (RepeatListeners == group)
            RepeatListeners = nullptr;
    });
    Listen(group, keys, KeyEvent::Pressed, [this, group, callback] {
        if (RepeatListeners != group || --group->ReportsToRepeat > 0)
            return;
        group->ReportsToRepeat = ReportsBetweenRepeats;
        callback();
    });
}

void KeyListeners::DelKeyListeners(const KeyListenerGroup& group) {
    if (!group)
        return;
    for (const KeyListenerHandle handle : std::exchange(group->Handles, {}))
        Input.DelKeyListener(handle);
}

KeyListenerGroup KeyListeners::SetKeyListener(Scope& owner, const KeyList& keys, ListenerType type, Listener listener) {
    return AddKeyListeners(owner, keys, type, [this, listener = std::move(listener)](const KeyListenerGroup& group) {
        DelKeyListeners(group);
        listener();
    });
}

KeyListenerGroup KeyListeners::ClickedEvent(Scope& owner, const KeyList& keys, Listener listener) {
    return SetKeyListener(owner, keys, ListenerType::Down, std::move(listener));
}

KeyListenerGroup KeyListeners::ReleasedEvent(Scope& owner, const KeyList& keys, Listener listener) {
    return SetKeyListener(owner, keys, ListenerType::Up, std::move(listener));
}

void KeyListeners::SmartBind(Scope& owner, std::string_view keyName, KeyEvent event, const KeyList& modifiers,
                             Listener listener) {
    const auto gated = [this, codes = GetKeyCodes(Input, modifiers), listener = std::move(listener)] {
        if (codes.empty() || std::ranges::any_of(codes, [this](KeyCode key) { return Input.KeyPressed(key); }))
            listener();
    };
    owner.OnEnd([this, handle = Input.Bind(keyName, event, gated)] { Input.DelKeyListener(handle); });
}

} // namespace Korvane
