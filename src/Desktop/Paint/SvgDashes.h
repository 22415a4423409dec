#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string_view>

// Drawing time grows with the number of dashes, and a pattern can cut a long outline into millions of them. So only a
// pattern whose dashes can be counted is drawn.

namespace Korvane::Desktop {

/// The dashes that the shape's own `stroke-dasharray` cuts its outline into, or none when they cannot be counted or
/// would cost too much: only a circle or an ellipse is measured, in plain numbers, with a `stroke-width` of its own
/// that is no wider than the shape.
std::optional<double> CountDashes(pugi::xml_node shape);

/// What a style could set to change the count: the pattern, and the radii of the outline.
constexpr std::string_view DashProperties[] = {"stroke-dasharray", "r", "rx", "ry"};

} // namespace Korvane::Desktop
