/*
 * Splits a style at its semicolons and joins the declarations whose property is not listed.
 */
#include "Desktop/Paint/SvgStyle.h"

#include "Host/Text.h"

namespace Korvane::Desktop {

std::optional<std::string> WithoutProperties(std::string_view style, std::span<const std::string_view> properties) {
    // Either could disguise a property name from the plain comparison below.
    if (style.find('\\') != style.npos || style.find("/*") != style.npos)
        return std::nullopt;
    std::string kept;
    for (std::size_t start = 0; start <= style.size();) {
        const std::size_t end = std::min(style.find(';', start), style.size());
        const std::string_view declaration = style.substr(start, end - start);
        // Just this side is lowered, so the list must be in lower case. "FILTER: a;fill:red"
        // without filter becomes "fill:red;".
        const std::string property = ToLower(Trim(declaration.substr(0, declaration.find(':'))));
        if (std::ranges::find(properties, property) == properties.end() && !Trim(declaration).empty())
            kept.append(declaration).push_back(';');
        start = end + 1;
    }
    return kept;
}

} // namespace Korvane::Desktop
