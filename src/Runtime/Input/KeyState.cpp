/*
 * Stores the pressure of touched keys and derives edges from it: a change that crosses the held
 * threshold is both returned to the caller and remembered until `ClearEdges`.
 */
#include "Runtime/Input/KeyState.h"

#include <algorithm>

namespace Korvane::Runtime {

std::optional<KeyEvent> KeyState::SetPressure(KeyCode key, float pressure) {
    // Has to be read before the pressure changes, or no edge would be found.
    const bool wasHeld = IsHeld(key);
    if (pressure > 0)
        Pressures[key] = std::min(pressure, 1.0f);
    else
        Pressures.erase(key);

    // Going from 0 to 0.6 is a Down and from 0.6 to 0.3 an Up, yet at 0.3 the key is still listed
    // as touched. From 0.6 to 0.9 there is no edge.
    if (IsHeld(key) == wasHeld)
        return std::nullopt;
    (wasHeld ? Ups : Downs).insert(key);
    return wasHeld ? KeyEvent::Up : KeyEvent::Down;
}

void KeyState::ClearEdges() {
    Downs.clear();
    Ups.clear();
}

float KeyState::GetPressure(KeyCode key) const {
    const auto pressure = Pressures.find(key);
    return pressure == Pressures.end() ? 0 : pressure->second;
}

std::vector<KeyCode> KeyState::ListTouched() const {
    std::vector<KeyCode> keys;
    for (const auto& [key, pressure] : Pressures)
        keys.push_back(key);
    return keys;
}

} // namespace Korvane::Runtime
