#pragma once

#include "Host/Text.h"
#include "Runtime/Files/GrowthLimit.h"
#include "Runtime/Layout/ItemTemplate.h"

#include <map>
#include <string_view>

namespace Korvane::Runtime {

/// The names that every layout may use. A style holds no "style" of its own: the styles it names are in it.
struct Theme {
    using Style = std::vector<std::pair<std::string, std::string>>;

    std::map<std::string, Color, LessIgnoringCase> Colors;
    std::map<std::string, Style, LessIgnoringCase> Styles;
};

// All three throw `std::invalid_argument` with what is wrong; the caller knows where.

/// The attributes of the styles named, separated by blanks, in order. Each style is counted against the limit
/// before it is copied.
Theme::Style ExpandStyles(std::string_view names, const Theme& theme, GrowthLimit& limit);
/// A colour of the theme or "#rrggbb", optionally followed by "/" and an opacity.
Color ParseColor(std::string_view text, const Theme& theme);
/// Any attribute but "style", whose styles the caller expands.
void ApplyAttribute(ItemTemplate& item, std::string_view name, std::string_view value, const Theme& theme);

} // namespace Korvane::Runtime
