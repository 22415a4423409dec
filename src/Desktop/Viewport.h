#pragma once

#include "Host/ScreenGeometry.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Desktop {

/// The part of the window that shows the virtual screen, in pixels. It is centred, so its margins read the same from
/// the top as from the bottom.
struct Viewport {
    int Left = 0;
    int Top = 0;
    int Width = 1;
    int Height = 1;
    float Scale = 1; ///< Pixels to a unit of the virtual screen.

    /// As large as the window allows with the screen kept in proportion.
    static Viewport Fit(Size screen, Size window) {
        const float scale = std::min(window.Width / screen.Width, window.Height / screen.Height);
        const int width = std::max<int>(std::lround(screen.Width * scale), 1);
        const int height = std::max<int>(std::lround(screen.Height * scale), 1);
        return {(static_cast<int>(window.Width) - width) / 2, (static_cast<int>(window.Height) - height) / 2, width,
                height, scale};
    }

    Point ToScreen(Point inWindow) const { return {(inWindow.X - Left) / Scale, (inWindow.Y - Top) / Scale}; }
};

} // namespace Korvane::Desktop
