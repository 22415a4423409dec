#pragma once

#include "Desktop/Controls/KeyMixer.h"

#include <SDL_events.h>

namespace Korvane::Desktop {

/// Passes on an event of SDL's controller layer. Every pad presses the "QVK_XBOX0_" keys, and its left stick steers.
void HandlePadEvent(const SDL_Event& event, KeyMixer& keys);

} // namespace Korvane::Desktop
