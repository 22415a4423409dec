#pragma once

#include "Host/InputService.h"
#include "Logic/Utils/Scope.h"

#include <span>
#include <string_view>
#include <vector>

namespace Korvane {

/// Host key names, such as "QVK_LEFT".
using KeyList = std::vector<std::string_view>;

enum class ListenerType {
    Down,
    Up,
    Pressed,
    TimedDown, ///< At the press, after 15 held reports and then every 3. Only the group pressed last repeats.
};

struct KeyListenerRecord;
/// The host listeners made by one call. Null stands for none.
using KeyListenerGroup = std::shared_ptr<KeyListenerRecord>;

/// Groups of key listeners. Each ends with the scope that it was added through, at the latest.
class KeyListeners {
public:
    using GroupListener = std::function<void(const KeyListenerGroup&)>;
    using Listener = std::function<void()>;

    explicit KeyListeners(InputService& input);

    KeyListenerGroup AddKeyListeners(Scope& owner, const KeyList& keys, ListenerType type, GroupListener listener);
    KeyListenerGroup AddKeyListeners(Scope& owner, const KeyList& keys, ListenerType type, Listener listener);
    /// Does nothing for none, or for a group that is already gone.
    void DelKeyListeners(const KeyListenerGroup& group);

    /// A group that removes itself at its first event.
    KeyListenerGroup SetKeyListener(Scope& owner, const KeyList& keys, ListenerType type, Listener listener);
    KeyListenerGroup ClickedEvent(Scope& owner, const KeyList& keys, Listener listener);
    KeyListenerGroup ReleasedEvent(Scope& owner, const KeyList& keys, Listener listener);

    /// Calls the listener only while one of the modifiers is held, if any are given.
    void SmartBind(Scope& owner, std::string_view keyName, KeyEvent event, const KeyList& modifiers, Listener listener);

    const std::vector<KeyCode> Alt;
    const std::vector<KeyCode> Ctrl;
    const std::vector<KeyCode> Shift;

private:
    void Listen(const KeyListenerGroup& group, const KeyList& keys, KeyEvent event, const Listener& callback);
    void ListenWithRepeat(const KeyListenerGroup& group, const KeyList& keys, const Listener& callback);

    InputService& Input;
    KeyListenerGroup RepeatListeners;
};

} // namespace Korvane
