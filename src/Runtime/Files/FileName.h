#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Runtime {

/// The name with single forward slashes; none when it is absolute or climbs out of its folder.
std::optional<std::string> CleanFileName(std::string_view name);

/// Whether the name fits a pattern in which "*" stands for any run of characters. Case is ignored.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

/// The name with another ending in place of its own: ("Helmet.QVT", ".svg") gives "Helmet.svg".
std::string WithExtension(std::string_view name, std::string_view extension);

} // namespace Korvane::Runtime
