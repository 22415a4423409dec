#pragma once

#include "Desktop/Paint/Canvas.h"
#include "Runtime/Layout/ItemTemplate.h"

namespace Korvane::Desktop {

/// Adds a plate with smooth edges. The frame is in pixels, and `scale` turns the style's measures into them.
void AddPlate(Canvas& canvas, const Runtime::PlateStyle& style, const Runtime::Frame& frame, Color tint, float scale);

} // namespace Korvane::Desktop
