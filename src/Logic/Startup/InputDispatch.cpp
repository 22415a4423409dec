/*
 * Routes keys, characters, focus changes and motion input from the host to whichever object should
 * react. Keys and characters go to one handler at a time, while focus changes go to the sound
 * muting and the mission.
 */
#include "Logic/Startup/InputDispatch.h"

namespace Korvane {

// Differs from the choice in `FrameDispatch`: without a menu, input goes to the cutscene bars or
// else the HUD, not to the mission.
FrameHandler* InputDispatch::GetHandler() const {
    if (Game.MenuSystem.ActiveMenu)
        return Game.MenuSystem.ActiveMenu.Get();
    if (Game.Racing.CutsceneBars)
        return Game.Racing.CutsceneBars.Get();
    return Game.Racing.HUD.Get();
}

void InputDispatch::KeyInput(KeyCode key) {
    if (FrameHandler* handler = GetHandler())
        handler->KeyInput(key);
}

void InputDispatch::ProcessChar(char character) {
    // While this function is set it takes every character, and no handler sees them.
    if (Engine.ProcessChar)
        Engine.ProcessChar(character);
    else if (FrameHandler* handler = GetHandler())
        handler->ProcessChar(character);
}

void InputDispatch::GainedFocus() {
    Engine.Print("Gained focus");
    Engine.FocusMute.Restore();
}

void InputDispatch::LostFocus() {
    Engine.Print("Lost focus");
    Engine.FocusMute.Mute();
    if (Game.Racing.ActiveMission)
        Game.Racing.ActiveMission->LostFocus();
}

Vector InputDispatch::GetAccelerometerValues(Vector acceleration) {
    return Game.Racing.Tilt.GetAccelerometerValues(acceleration);
}

void InputDispatch::ShowSixenseInitScreen(std::string_view message) {
    MenuScreen* screen = Game.MenuSystem.ActiveMenu.Get();
    // The message is kept when there is no screen or when the screen declines it by returning
    // false.
    if (!screen || !screen->ShowSixenseInitScreen(message))
        SixenseMessage = message;
    Engine.Print(message);
}

void InputDispatch::HideSixenseInitScreen() {
    if (Game.MenuSystem.ActiveMenu)
        Game.MenuSystem.ActiveMenu->HideSixenseInitScreen();
}

} // namespace Korvane
