#pragma once

#include "Desktop/Controls/Joystick.h"
#include "Desktop/Controls/Keyboard.h"

namespace Korvane::Desktop {

/// Hands the machine what the player does with keyboard, mouse, fingers, pads and joysticks.
class Controls {
public:
    explicit Controls(Runtime::Machine& machine);

    /// The window is measured in the units of its mouse events.
    void Handle(const SDL_Event& event, Size window);

private:
    void HandlePointer(const SDL_Event& event, Size window);
    void HandleFocus(const SDL_WindowEvent& event);
    void HandlePlugging(const SDL_JoyDeviceEvent& event);

    Subsystem Pads{SDL_INIT_GAMECONTROLLER};
    Runtime::Machine& Host;
    KeyMixer Keys;
    Keyboard Typing;
    std::map<DeviceId, Joystick> Joysticks;
};

} // namespace Korvane::Desktop
