#pragma once

#include <string>

namespace Korvane {

class GameSession;

/// One line of JSON with what stands, what shows and what is alive. See docs/commands.md.
std::string DescribeState(const GameSession& session);

} // namespace Korvane
