#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Korvane::Desktop {

/// The declarations of a `style` attribute without those of the properties, whose names ignore case. None when what is
/// left cannot be told for sure, since the style holds comments or escapes.
std::optional<std::string> WithoutProperties(std::string_view style, std::span<const std::string_view> properties);

} // namespace Korvane::Desktop
