/*
 * Turns keys, pointer, touches and tilt into key edges for the listeners, the layouts and the
 * game. SetKey stores the raw pressure in Pressed, and Apply works out what the key and those it
 * stands in for amount to; nothing is passed on unless that gives an edge. Touches work the screen
 * buttons, which press keys through SetKey as well. Without a Game the listeners and layouts are
 * still served, but the game's own events are skipped.
 */
#include "Runtime/Input/InputRouter.h"

#include "Runtime/Input/KeyNames.h"
#include "Runtime/Layout/LayoutRuntime.h"

#include <algorithm>
#include <utility>

namespace Korvane::Runtime {
namespace {

constexpr std::string_view PointerButton = "QVK_MOUSE0";
constexpr std::string_view ConsoleKey = "QVK_GRAVE";
// The pointer is kept in Touches beside the fingers under this number, so it works the screen
// buttons too. No finger may use the same number.
constexpr std::int64_t PointerFinger = -1;

} // namespace

KeyCode InputRouter::GetKeyCode(std::string_view name) const {
    return KeyNamed(name);
}

KeyListenerHandle InputRouter::AddKeyListener(KeyCode key, KeyEvent event, std::function<void()> callback) {
    return Listeners.Add(key, event, std::move(callback));
}

bool InputRouter::MouseKeyPressed() const {
    return Keys.IsHeld(KeyNamed(PointerButton));
}

// A pressure of zero or less releases the key. The raw value must be stored before Apply runs,
// since Apply reads it for this key and for the keys it stands in for.
void InputRouter::SetKey(KeyCode key, float pressure) {
    if (pressure > 0)
        Pressed[key] = pressure;
    else
        Pressed.erase(key);
    Apply(key);
    for (const KeyCode standIn : StandInKeys.GetStoodInFor(key))
        Apply(standIn);
}

void InputRouter::Apply(KeyCode key) {
    const auto getPressed = [this](KeyCode presser) {
        const auto pressed = Pressed.find(presser);
        return pressed == Pressed.end() ? 0 : pressed->second;
    };
    float pressure = BareClickHeld && key == StandInKeys.GetBareClick() ? 1 : getPressed(key);
    for (const KeyCode presser : StandInKeys.GetPressers(key))
        pressure = std::max(pressure, getPressed(presser));

    const auto edge = Keys.SetPressure(key, pressure);
    if (!edge)
        return;
    // Chosen first, so that a screen which a click builds does not get that click as a key.
    const auto audience = Listeners.Find(key, *edge);
    if (key == KeyNamed(PointerButton))
        PressPointer(*edge);
    Listeners.Call(audience);

    if (*edge != KeyEvent::Down || !Game)
        return;
    // The console key ends here and does not reach the game's KeyInput. Game has been checked
    // above, which ToggleConsole relies on.
    if (key == KeyNamed(ConsoleKey))
        return ToggleConsole();
    Game->GetInputEvents().KeyInput(key);
    if (const auto tapped = StandInKeys.GetTapped(key); tapped && !ConsoleOpen)
        Tap(*tapped);
}

void InputRouter::ReportHeldKeys() {
    for (const KeyCode key : Keys.ListTouched()) {
        // Asked anew for each key, so one that an earlier callback has released is passed over.
        if (Keys.IsHeld(key))
            Listeners.Call(Listeners.Find(key, KeyEvent::Pressed));
    }
}

void InputRouter::TypeCharacter(char character) {
    if (Game)
        Game->GetInputEvents().ProcessChar(character);
}

void InputRouter::ToggleConsole() {
    ConsoleEvents* console = Game->GetConsoleEvents();
    if (!console)
        return;
    ConsoleOpen = !ConsoleOpen;
    Layouts.ShowConsole(ConsoleOpen);
    if (ConsoleOpen) {
        console->Activate();
        // A screen that a command opens must not take the next command for its own keys.
        Listeners.DisableLater();
    } else {
        console->Deactivate();
        Listeners.EnableAll();
    }
}

void InputRouter::MovePointer(Point position) {
    Pointer = position;
    Layouts.MovePointer(position);
    // A held pointer drags its touch along, so it can slide onto a screen button or off it.
    if (MouseKeyPressed())
        SetTouch(PointerFinger, position);
}

void InputRouter::PressPointer(KeyEvent edge) {
    if (edge == KeyEvent::Down) {
        // Settled before the layouts get the press, which may change what lies under the pointer,
        // and kept until the release.
        BareClickHeld = !Layouts.TakesPointer();
        SetTouch(PointerFinger, Pointer);
        Layouts.PressPointer();
    } else {
        SetTouch(PointerFinger, std::nullopt);
        Layouts.ReleasePointer();
        BareClickHeld = false;
    }
    // Apply reads BareClickHeld, so this comes after both branches have set it.
    if (const auto standIn = StandInKeys.GetBareClick())
        Apply(*standIn);
}

void InputRouter::Tap(std::string_view itemName) {
    const ItemRef item = Layouts.FindItem(itemName);
    if (!item)
        return;
    const ItemView view = Layouts.Inspect(item);
    if (!view.Visible)
        return;
    // The click goes straight to the layouts, so it makes no key edge and no touch. Pointer keeps
    // the real position, which the last call restores.
    Layouts.MovePointer(view.GetCentre());
    Layouts.PressPointer();
    Layouts.ReleasePointer();
    Layouts.MovePointer(Pointer);
}

void InputRouter::ScrollPointer(float wheel) {
    Layouts.ScrollPointer(wheel);
}

void InputRouter::SetScreenButton(std::string_view keyName, Rect area) {
    ScreenButtons[KeyNamed(keyName)].push_back(area);
}

void InputRouter::ClearScreenButtons() {
    // The areas are taken out before the keys are released, so listeners called by SetKey already
    // find the buttons gone. Without the release a key held by a touch would stay down, with no
    // area left to let it go.
    for (const auto& [key, areas] : std::exchange(ScreenButtons, {}))
        SetKey(key, 0);
}

void InputRouter::SetTouch(std::int64_t finger, std::optional<Point> position) {
    if (position)
        Touches[finger] = *position;
    else
        Touches.erase(finger);
    UpdateScreenButtons();
}

void InputRouter::UpdateScreenButtons() {
    const auto isTouched = [this](const Rect& area) {
        return std::ranges::any_of(Touches, [&](const auto& touch) { return area.Contains(touch.second); });
    };
    // A key with several areas stays down while any touch is in any of them, so lifting one of two
    // fingers does not release it.
    for (const auto& [key, areas] : ScreenButtons)
        SetKey(key, std::ranges::any_of(areas, isTouched) ? 1 : 0);
}

void InputRouter::SetAcceleration(Vector acceleration) {
    if (!Game)
        return;
    const float steering = Game->GetInputEvents().GetAccelerometerValues(acceleration).X;
    // One value drives both keys: a steering of 0.4 sets the left key to -0.4, which releases it,
    // and the right key to 0.4.
    SetKey(KeyNamed("QVK_ACCELEROMETER_LEFT"), -steering);
    SetKey(KeyNamed("QVK_ACCELEROMETER_RIGHT"), steering);
}

void InputRouter::ConfigureJoystick(std::string_view productGuid, std::string_view instanceID) {
    if (!Game)
        return;
    InputEvents& game = Game->GetInputEvents();
    // The component for the product is tried first and the default only when that one does not
    // run. The device is configured only after one of them has run.
    if (game.RunComponent("InputDevices/" + std::string(productGuid)) ||
        game.RunComponent("InputDevices/DefaultJoystick"))
        game.ConfigureDevice(instanceID);
}

void InputRouter::SetFocus(bool focused) {
    if (!Game)
        return;
    if (focused)
        return Game->GetInputEvents().GainedFocus();
    Touches.clear();
    // Releasing through SetKey lets listeners and layouts get their release events, and does so
    // before the game hears that focus is lost.
    for (const KeyCode key : Keys.ListTouched())
        SetKey(key, 0);
    Game->GetInputEvents().LostFocus();
}

} // namespace Korvane::Runtime
