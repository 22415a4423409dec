#pragma once

#include <map>
#include <string>
#include <variant>

namespace Korvane::Testing {

using ProgressField = std::variant<int, double, bool, std::string>;

/// A small, sound progress file, put together byte by byte without the game's writer: two vehicles, one rider, one
/// race a mode and a running tournament. `changes` replaces fields by the names that they have in the source.
std::string HandBuiltProgress(int version, const std::map<std::string, ProgressField>& changes = {});

} // namespace Korvane::Testing
