#pragma once

#include "Desktop/Controls/KeyMixer.h"

#include <SDL_events.h>

namespace Korvane::Desktop {

/// Keys go by their place on the keyboard, and typed characters by its layout.
class Keyboard {
public:
    Keyboard(Runtime::InputRouter& input, KeyMixer& keys) : Input(input), Keys(keys) {}

    void Handle(const SDL_Event& event);

private:
    void HandleKey(const SDL_KeyboardEvent& event);

    Runtime::InputRouter& Input;
    KeyMixer& Keys;
    bool ConsoleKeyIsTyping = false;
};

} // namespace Korvane::Desktop
