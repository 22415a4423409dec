#pragma once

#include "Host/InputService.h"
#include "Host/Interface.h"
#include "Host/LayoutItem.h"
#include "Host/Texture.h"
#include "Host/Vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvane {

class LobbyEvents;
class RaceEvents;

/// What the host calls as time passes and scenes change. Times are in seconds.
class FrameEvents : public Interface {
public:
    /// Every frame.
    virtual void OnUpdate(double elapsedTime) = 0;
    /// Before every physics step. The setting "IntPause" stops these.
    virtual void OnUpdatePhysics(double elapsedTime) = 0;
    /// After every physics step.
    virtual void MenuUpdatePostPhysics(double elapsedTime) = 0;
    /// Sixty times a second, paused or not.
    virtual void MenuInput(double elapsedTime) = 0;

    /// The scene is about to be torn down.
    virtual void ResetScript() = 0;
    /// The new scene stands.
    virtual void PrepareScript() = 0;
    /// The picture of the loading screen.
    virtual TextureRef GeefMeHet() = 0;
    virtual std::string GetLoadingText() = 0;
};

/// What the host calls as the player handles the window and the devices.
class InputEvents : public Interface {
public:
    virtual void KeyInput(KeyCode key) = 0;
    virtual void ProcessChar(char character) = 0;
    virtual void GainedFocus() = 0;
    virtual void LostFocus() = 0;

    /// Turns the device's acceleration into steering (X) and pitch (Y).
    virtual Vector GetAccelerometerValues(Vector acceleration) = 0;
    /// Runs a named component, such as a joystick's profile. False when there is none of that name.
    virtual bool RunComponent(std::string_view name) = 0;
    /// Writes the key map of the joystick profile that ran last.
    virtual void ConfigureDevice(std::string_view instanceID) = 0;
    virtual void ShowSixenseInitScreen(std::string_view message) = 0;
    virtual void HideSixenseInitScreen() = 0;

    // Keys reach the game through its listeners and the pointer through item handlers, so these do nothing.
    virtual void MenuKeyDown(int /*index*/, bool /*down*/, bool /*pressed*/) {}
    virtual void ActiveMenu_MouseClick(const ItemRef&, Point) {}
    virtual void ActiveMenu_MouseAltClick(const ItemRef&, Point) {}
    virtual void ActiveMenu_MouseDoubleClick(const ItemRef&, Point) {}
    virtual void ActiveMenu_MouseRelease(const ItemRef&, Point) {}
    virtual void ActiveMenu_MouseActivate(const ItemRef&) {}
    virtual void ActiveMenu_MouseDeactivate(const ItemRef&) {}
    virtual void ActiveMenu_MouseScroll(const ItemRef&, float /*wheel*/) {}
};

/// What the host calls on behalf of the developer console.
class ConsoleEvents : public Interface {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void ActiveConsole_Output(std::string_view text) = 0;
};

/// The game as its host sees it.
class EntryPoints : public Interface {
public:
    /// Starts the game and returns when it has ended. The parameter names the track of a quick start.
    virtual void Main(const std::optional<std::string>& parameter) = 0;

    virtual FrameEvents& GetFrameEvents() = 0;
    virtual InputEvents& GetInputEvents() = 0;
    /// Null while the game has no console.
    virtual ConsoleEvents* GetConsoleEvents() = 0;
    /// Null for a game that takes no interest in races. Asked once, when the game is attached.
    virtual RaceEvents* GetRaceEvents() { return nullptr; }
    /// The same, for lobbies.
    virtual LobbyEvents* GetLobbyEvents() { return nullptr; }
};

} // namespace Korvane
