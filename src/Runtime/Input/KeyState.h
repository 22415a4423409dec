#pragma once

#include "Host/InputService.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Korvane::Runtime {

/// How hard each key is pressed, and which went down or up since the edges were last cleared.
class KeyState {
public:
    /// Returns the edge that this makes, if any. An analogue key counts as held from half its travel.
    std::optional<KeyEvent> SetPressure(KeyCode key, float pressure);
    void ClearEdges();

    float GetPressure(KeyCode key) const;
    bool IsHeld(KeyCode key) const { return GetPressure(key) >= 0.5f; }
    bool WentDown(KeyCode key) const { return Downs.contains(key); }
    bool WentUp(KeyCode key) const { return Ups.contains(key); }
    /// The keys with any pressure on them.
    std::vector<KeyCode> ListTouched() const;

private:
    std::map<KeyCode, float> Pressures;
    std::set<KeyCode> Downs;
    std::set<KeyCode> Ups;
};

} // namespace Korvane::Runtime
