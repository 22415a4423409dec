#pragma once

#include <cstdint>
#include <string_view>

// The global `HUD` shows who joins and leaves a lobby race. Where it cannot, `DisconnectedUsers` notes them.

namespace Korvane {

class Races;

void HUD_UserEnter(Races& racing, std::uint64_t user, std::string_view userName);
/// Also takes the user's riders out of the running.
void HUD_UserLeave(Races& racing, std::uint64_t user, std::string_view userName);

} // namespace Korvane
