#pragma once

#include "Host/HostServices.h"

namespace Korvane {

/// A touch area that the host reports as a key.
struct ScreenButton {
    std::string_view KeyName;
    Placement Place; ///< On the whole virtual screen.
    Size Extent;

    // How the area is marked, when it is.
    bool ShowScreenButton = false;
    std::string_view Template;
    std::string_view Name; ///< A translation key, or empty.
    Color Tint{1, 0, 1, 1};
};

/// Sizes the panel to the virtual screen and registers the area on it.
void SetScreenButtonMenu(const HostServices& host, LayoutItem& panel, const ScreenButton& button);

} // namespace Korvane
