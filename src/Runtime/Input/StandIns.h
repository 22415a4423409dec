#pragma once

#include "Host/InputService.h"
#include "Host/SystemService.h"

#include <map>
#include <optional>
#include <vector>

namespace Korvane::Runtime {

/// What the desktop's keyboard, pads and pointer stand for on a target that has buttons of its own, so that the keys
/// which the game names work on every target.
///
/// The game rides by keys of its own only on Win32, Android and iOS. On the other targets the host rides for it: the
/// key map of the player's device brakes and boosts, and the help key taps the race's help button.
class StandIns {
public:
    explicit StandIns(Platform target);

    /// The target's keys that this key presses as well.
    const std::vector<KeyCode>& GetStoodInFor(KeyCode key) const;
    /// The keys that also press this one.
    const std::vector<KeyCode>& GetPressers(KeyCode key) const;
    /// The key that a click stands for on a screen with nothing to click.
    std::optional<KeyCode> GetBareClick() const { return BareClick; }
    /// The name of the layout item that the key taps as it goes down.
    std::optional<std::string_view> GetTapped(KeyCode key) const;
    /// Whether the brake and the boost of the player's key map are the host's to ride.
    bool RidesForTheGame() const { return HostRides; }

private:
    std::map<KeyCode, std::vector<KeyCode>> StoodInFor;
    std::map<KeyCode, std::vector<KeyCode>> Pressers;
    std::optional<KeyCode> BareClick;
    bool HostRides;
};

} // namespace Korvane::Runtime
