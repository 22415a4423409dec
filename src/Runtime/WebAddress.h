#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Runtime {

/// The address as a browser may be given it: "https://" is added where there is no scheme.
/// None for any scheme but http and https, and for anything that is not an address.
std::optional<std::string> ToWebAddress(std::string_view address);

} // namespace Korvane::Runtime
