#pragma once

#include "Host/EntryPoints.h"
#include "Runtime/Input/KeyState.h"
#include "Runtime/Input/ListenerTable.h"
#include "Runtime/Input/StandIns.h"

#include <cstdint>

namespace Korvane::Runtime {

class LayoutRuntime;

/// Takes what the devices do, between frames, and passes it on to listeners, layouts and the game. On a target with
/// buttons of its own, the desktop's keys and pointer press those too.
class InputRouter final : public InputService {
public:
    InputRouter(LayoutRuntime& layouts, Platform target) : Layouts(layouts), StandInKeys(target) {}

    void Attach(EntryPoints* game) { Game = game; }

    KeyCode GetKeyCode(std::string_view name) const override;
    bool KeyPressed(KeyCode key) const override { return !ConsoleOpen && Keys.IsHeld(key); }
    bool KeyDown(KeyCode key) const override { return !ConsoleOpen && Keys.WentDown(key); }
    bool KeyUp(KeyCode key) const override { return Keys.WentUp(key); }
    float KeyPressure(KeyCode key) const override { return Keys.GetPressure(key); }

    KeyListenerHandle AddKeyListener(KeyCode key, KeyEvent event, std::function<void()> callback) override;
    void DelKeyListener(KeyListenerHandle handle) override { Listeners.Remove(handle); }
    void DisableKeyListeners() override { Listeners.DisableAll(); }
    void EnableKeyListeners() override { Listeners.EnableAll(); }

    void SetScreenButton(std::string_view keyName, Rect area) override;
    Point MousePos() const override { return Pointer; }
    bool MouseKeyPressed() const override;

    // What the devices do.
    /// "QVK_MOUSE0" is the pointer's button and "QVK_GRAVE" opens and closes the console.
    void SetKey(KeyCode key, float pressure);
    const StandIns& GetStandIns() const { return StandInKeys; }
    void TypeCharacter(char character);
    void MovePointer(Point position);
    void ScrollPointer(float wheel);
    /// A further finger, which only presses screen buttons. None lifts it.
    void SetTouch(std::int64_t finger, std::optional<Point> position);
    /// Runs the game's tilt filter and presses the accelerometer keys accordingly.
    void SetAcceleration(Vector acceleration);
    /// Has the game write the joystick's key map, from the profile of its product or else from the default one.
    void ConfigureJoystick(std::string_view productGuid, std::string_view instanceID);
    /// Losing the focus lets go of every key.
    void SetFocus(bool focused);

    // What the frame loop does.
    void ReportHeldKeys();
    void ClearEdges() { Keys.ClearEdges(); }
    void ClearScreenButtons();

    bool IsConsoleOpen() const { return ConsoleOpen; }
    std::size_t ListenerCount() const { return Listeners.Count(); }

private:
    /// Presses the key as hard as the hardest of the keys that stand for it.
    void Apply(KeyCode key);
    void PressPointer(KeyEvent edge);
    /// Clicks the middle of the item, if it is shown, and leaves the pointer where it was.
    void Tap(std::string_view itemName);
    void UpdateScreenButtons();
    void ToggleConsole();

    LayoutRuntime& Layouts;
    EntryPoints* Game = nullptr;
    const StandIns StandInKeys;
    /// How hard the devices press each key themselves.
    std::map<KeyCode, float> Pressed;
    /// A click on a screen with nothing to click.
    bool BareClickHeld = false;
    KeyState Keys;
    ListenerTable Listeners;
    std::map<KeyCode, std::vector<Rect>> ScreenButtons;
    std::map<std::int64_t, Point> Touches;
    Point Pointer;
    bool ConsoleOpen = false;
};

} // namespace Korvane::Runtime
