#pragma once

#include "Host/SystemService.h"
#include "Logic/Engine/KeyListeners.h"

namespace Korvane {

/// The keys that work the menus on one platform.
struct MenuKeys {
    KeyList ProceedButtons; ///< Confirm an overlay or a notice.
    KeyList BackButtons;
    KeyList SelectButtons;     ///< Trigger the selected entry.
    KeyList ToggleMenuButtons; ///< Open the pause menu.
    KeyList LeftButtons;
    KeyList RightButtons;
    KeyList UpButtons;
    KeyList DownButtons;
};

MenuKeys ChooseMenuKeys(Platform platform);

} // namespace Korvane
