#include "Desktop/Paint/SvgDashes.h"

#include "Host/Text.h"

#include <numbers>
#include <vector>

namespace Korvane::Desktop {
namespace {

/// A length without a unit, which is one of the shape's own.
std::optional<double> PlainLength(pugi::xml_node shape, const char* name) {
    const auto length = ToNumber(shape.attribute(name).value());
    return length && *length >= 0 ? length : std::nullopt;
}

struct Outline {
    double Length = 0;
    double Radius = 0;
};

/// Where either radius of an ellipse is missing, the other stands for both. Its outline is no longer than that of its
/// wider circle.
std::optional<Outline> MeasureOutline(pugi::xml_node shape) {
    const std::string_view kind = shape.name();
    std::vector<double> radii;
    for (const char* radius : kind == "circle" ? std::vector{"r"} : std::vector{"rx", "ry"}) {
        if (!shape.attribute(radius))
            continue;
        const auto length = PlainLength(shape, radius);
        if (!length)
            return std::nullopt;
        radii.push_back(*length);
    }
    if ((kind != "circle" && kind != "ellipse") || radii.empty())
        return std::nullopt;
    return Outline{2 * std::numbers::pi * std::ranges::max(radii), std::ranges::min(radii)};
}

/// The length of one whole pattern, whose list is said twice over when it is of an odd length.
std::optional<double> MeasurePattern(std::string_view pattern) {
    double length = 0;
    int count = 0;
    for (std::size_t start = 0; start < pattern.size();) {
        const std::size_t end = std::min(pattern.find_first_of(", \t\r\n", start), pattern.size());
        if (end > start) {
            const auto dash = ToNumber(pattern.substr(start, end - start));
            if (!dash || *dash < 0)
                return std::nullopt;
            length += *dash;
            ++count;
        }
        start = end + 1;
    }
    return count % 2 == 1 ? 2 * length : length;
}

} // namespace

std::optional<double> CountDashes(pugi::xml_node shape) {
    const auto outline = MeasureOutline(shape);
    const auto pattern = MeasurePattern(shape.attribute("stroke-dasharray").value());
    // Each dash of a stroke wider than the shape costs as much as a large shape does.
    const auto width = PlainLength(shape, "stroke-width");
    const bool styled = ToLower(shape.attribute("style").value()).find("stroke-width") != std::string::npos;
    if (!outline || !pattern || !width || *width > outline->Radius || styled)
        return std::nullopt;
    return *pattern > 0 ? outline->Length / *pattern : 0;
}

} // namespace Korvane::Desktop
