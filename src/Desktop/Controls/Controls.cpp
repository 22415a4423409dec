/*
 * Sorts SDL's events by device and passes them to the machine's input. Keys, buttons and steering
 * go through the shared KeyMixer, while pointer, wheel, touch and focus go to the input directly.
 * Plugging events keep the map of open joysticks in step with the hardware.
 */
#include "Desktop/Controls/Controls.h"

#include "Desktop/Controls/Pad.h"
#include "Desktop/Viewport.h"
#include "Runtime/Machine.h"

namespace Korvane::Desktop {
namespace {

constexpr float WheelNotch = 120;

} // namespace

Controls::Controls(Runtime::Machine& machine) : Host(machine), Keys(machine.Input), Typing(machine.Input, Keys) {}

void Controls::Handle(const SDL_Event& event, Size window) {
    if (event.type == SDL_WINDOWEVENT)
        return HandleFocus(event.window);
    if (event.type == SDL_JOYDEVICEADDED || event.type == SDL_JOYDEVICEREMOVED)
        return HandlePlugging(event.jdevice);

    // Each handler picks out the event types it knows, so an event can be offered to all of them
    // in turn.
    Typing.Handle(event);
    HandlePointer(event, window);
    HandlePadEvent(event, Keys);
    for (auto& [id, joystick] : Joysticks)
        joystick.Handle(event);
}

// SDL also reports the first finger as the mouse, which is how a touch works the menus.
void Controls::HandlePointer(const SDL_Event& event, Size window) {
    const auto onScreen = [&](float x, float y) {
        return Viewport::Fit(Host.Layouts.GetScreenSize(), window).ToScreen({x, y});
    };
    switch (event.type) {
    case SDL_MOUSEMOTION: return Host.Input.MovePointer(onScreen(event.motion.x, event.motion.y));
    // SDL counts scrolling away from the user as positive, so one notch that way is passed on as
    // -120.
    case SDL_MOUSEWHEEL: return Host.Input.ScrollPointer(-event.wheel.preciseY * WheelNotch);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The pointer is moved first, so that the click counts at the place where the button
        // changed.
        Host.Input.MovePointer(onScreen(event.button.x, event.button.y));
        if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT)
            Keys.Press(MouseDevice, event.button.button == SDL_BUTTON_LEFT ? "QVK_MOUSE0" : "QVK_MOUSE1",
                       event.button.state);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
        // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide becomes
        // 400 before it is fitted to the screen.
        return Host.Input.SetTouch(event.tfinger.fingerId,
                                   onScreen(event.tfinger.x * window.Width, event.tfinger.y * window.Height));
    case SDL_FINGERUP: return Host.Input.SetTouch(event.tfinger.fingerId, std::nullopt);
    }
}

void Controls::HandleFocus(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Host.Input.SetFocus(true);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The mixer drops its records without sending releases, so a key held when the focus went
        // cannot count as pressed later.
        Keys.Forget();
        Host.Input.SetFocus(false);
    }
}

// SDL also announces the devices that were there from the start.
void Controls::HandlePlugging(const SDL_JoyDeviceEvent& event) {
    if (event.type == SDL_JOYDEVICEREMOVED) {
        Joysticks.erase(event.which);
        Keys.Unplug(event.which);
    } else if (const DeviceId id = SDL_JoystickGetDeviceInstanceID(event.which); id >= 0) {
        // For an added device "which" is an index, and for a removed one the instance id, so the
        // map is keyed by the id. A device that is already in the map is not opened again.
        Joysticks.try_emplace(id, event.which, Host, Keys);
    }
}

} // namespace Korvane::Desktop
