#pragma once

#include "Host/Interface.h"
#include "Host/ScreenGeometry.h"

#include <functional>
#include <string_view>

namespace Korvane {

/// A key, button, axis direction or touch area. A keyboard key's number is its scan code in set 1.
enum class KeyCode : int {};

enum class KeyEvent {
    Down,
    Up,
    Pressed, ///< Reported sixty times a second while the key is held.
};

enum class KeyListenerHandle : int {};

class InputService : public Interface {
public:
    virtual void CreateInput(int /*driver*/) {}

    /// The code of a name such as "QVK_LEFT". Throws `HostError` for an unknown name.
    virtual KeyCode GetKeyCode(std::string_view name) const = 0;

    virtual bool KeyPressed(KeyCode key) const = 0;
    /// Whether the key went down since the last physics step. Exactly one step sees each edge.
    virtual bool KeyDown(KeyCode key) const = 0;
    virtual bool KeyUp(KeyCode key) const = 0;
    /// From 0 to 1.
    virtual float KeyPressure(KeyCode key) const = 0;
    /// The same, for the joystick inputs.
    float GetPressure(KeyCode key) const { return KeyPressure(key); }

    /// A listener added during a key event does not get that event.
    virtual KeyListenerHandle AddKeyListener(KeyCode key, KeyEvent event, std::function<void()> callback) = 0;
    /// Also allowed from inside the listener, and for one that is already gone.
    virtual void DelKeyListener(KeyListenerHandle handle) = 0;
    /// Silences the listeners that exist now, until `EnableKeyListeners`. Later ones are not affected.
    virtual void DisableKeyListeners() = 0;
    virtual void EnableKeyListeners() = 0;

    /// Makes touches in the area press the key, until the scene changes. A key may have several areas.
    virtual void SetScreenButton(std::string_view keyName, Rect area) = 0;
    virtual Point MousePos() const = 0;
    virtual bool MouseKeyPressed() const = 0;

    KeyListenerHandle Bind(std::string_view keyName, KeyEvent event, std::function<void()> callback) {
        return AddKeyListener(GetKeyCode(keyName), event, std::move(callback));
    }
};

} // namespace Korvane
