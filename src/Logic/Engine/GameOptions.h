#pragma once

#include "Logic/Engine/Display.h"

#include <cstdint>

namespace Korvane {

/// What is fixed before the game starts. The defaults are those of the game as it ships.
struct GameOptions {
    std::uint64_t Seed = 1;
    Resolution ScreenSize = Resolutions::Tegra;
    bool FullScreen = false;
    bool ShowIntroLogo = false;
    /// A failure while the components are initialised is printed, and start-up goes on.
    bool Debug = false;

    // The video driver on Windows. The first that is set counts.
    bool WIN32_GLES = false;
    bool WIN32_DX11 = false;
    bool WIN32_OGL = false;
};

} // namespace Korvane
