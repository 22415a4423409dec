#pragma once

#include <string>
#include <string_view>

namespace Korvane::Desktop {

/// The shapes of an SVG text, written out again with nothing else: groups, paths, basic shapes and gradients, with
/// their attributes. Text, pictures inside pictures, filters, masks, clip paths, `<use>`, styles and declarations are
/// left out with all that they hold, so that what is drawn is what was checked. Throws `HostError`, saying why, for a
/// text that is no SVG or that holds more than a picture's bounds, since drawing time grows with each shape and each
/// number.
std::string KeepShapes(std::string_view text);

} // namespace Korvane::Desktop
