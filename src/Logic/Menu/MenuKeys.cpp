/*
 * Holds one table of key names per platform, from which `ChooseMenuKeys` returns a fresh copy. The
 * lists of a table may overlap: QVK_ESCAPE, for instance, stands under both `BackButtons` and
 * `ToggleMenuButtons` on Windows.
 */
#include "Logic/Menu/MenuKeys.h"

namespace Korvane {
namespace {

// `ProceedButtons` is `SelectButtons` plus the mouse button, so a click counts as a key for
// confirming but not for triggering the selected entry.
MenuKeys WindowsKeys() {
    return {
        .ProceedButtons = {"QVK_ENTER", "QVK_RETURN", "QVK_XBOX0_A", "QVK_MOUSE0"},
        .BackButtons = {"QVK_ESCAPE", "QVK_XBOX0_B", "QVK_N3DS_A"},
        .SelectButtons = {"QVK_ENTER", "QVK_RETURN", "QVK_XBOX0_A"},
        .ToggleMenuButtons = {"QVK_ESCAPE", "QVK_XBOX0_START"},
        .LeftButtons = {"QVK_LEFT", "QVK_XBOX0_DPAD_LEFT"},
        .RightButtons = {"QVK_RIGHT", "QVK_XBOX0_DPAD_RIGHT"},
        .UpButtons = {"QVK_UP", "QVK_XBOX0_DPAD_UP"},
        .DownButtons = {"QVK_DOWN", "QVK_XBOX0_DPAD_DOWN"},
    };
}

/// The remote is held sideways.
MenuKeys WiiKeys() {
    // The directions are turned by a quarter: the remote's right is up, its up is left, its left
    // is down and its down is right.
    return {
        .ProceedButtons = {"QVK_WII0_2"},
        .BackButtons = {"QVK_WII0_1"},
        .SelectButtons = {"QVK_WII0_2"},
        .ToggleMenuButtons = {"QVK_WII0_MINUS"},
        .LeftButtons = {"QVK_WII0_UP"},
        .RightButtons = {"QVK_WII0_DOWN"},
        .UpButtons = {"QVK_WII0_RIGHT"},
        .DownButtons = {"QVK_WII0_LEFT"},
    };
}

MenuKeys N3DSKeys() {
    // B confirms and A goes back, the reverse of the XBOX0 pair in the Windows table. The
    // directions also accept XBOX0 names.
    return {
        .ProceedButtons = {"QVK_N3DS_B", "QVK_MOUSE0"},
        .BackButtons = {"QVK_N3DS_A"},
        .SelectButtons = {"QVK_N3DS_B"},
        .ToggleMenuButtons = {"QVK_N3DS_START"},
        .LeftButtons = {"QVK_N3DS_LEFT", "QVK_XBOX0_LTHUMB_LEFT", "QVK_XBOX0_DPAD_LEFT"},
        .RightButtons = {"QVK_N3DS_RIGHT", "QVK_XBOX0_LTHUMB_RIGHT", "QVK_XBOX0_DPAD_RIGHT"},
        .UpButtons = {"QVK_N3DS_UP", "QVK_XBOX0_LTHUMB_UP", "QVK_XBOX0_DPAD_UP"},
        .DownButtons = {"QVK_N3DS_DOWN", "QVK_XBOX0_LTHUMB_DOWN", "QVK_XBOX0_DPAD_DOWN"},
    };
}

// Extends the Windows table: the two BACK keys both go back and open the pause menu, and the left
// thumbstick joins the horizontal lists.
MenuKeys OtherKeys() {
    return {
        .ProceedButtons = {"QVK_ENTER", "QVK_RETURN", "QVK_XBOX0_A", "QVK_MOUSE0"},
        .BackButtons = {"QVK_ESCAPE", "QVK_XBOX0_B", "QVK_N3DS_A", "QVK_XBOX0_BACK", "QVK_TOUCH_BACK"},
        .SelectButtons = {"QVK_ENTER", "QVK_RETURN", "QVK_XBOX0_A"},
        .ToggleMenuButtons = {"QVK_ESCAPE", "QVK_XBOX0_START", "QVK_XBOX0_BACK", "QVK_TOUCH_BACK"},
        .LeftButtons = {"QVK_LEFT", "QVK_XBOX0_LTHUMB_LEFT", "QVK_XBOX0_DPAD_LEFT"},
        .RightButtons = {"QVK_RIGHT", "QVK_XBOX0_LTHUMB_RIGHT", "QVK_XBOX0_DPAD_RIGHT"},
        .UpButtons = {"QVK_UP", "QVK_XBOX0_DPAD_UP"},
        .DownButtons = {"QVK_DOWN", "QVK_XBOX0_DPAD_DOWN"},
    };
}

} // namespace

MenuKeys ChooseMenuKeys(Platform platform) {
    switch (platform) {
    case Platform::Win32: return WindowsKeys();
    case Platform::Wii: return WiiKeys();
    case Platform::N3DS: return N3DSKeys();
    // A platform without a case of its own silently gets this table.
    default: return OtherKeys();
    }
}

} // namespace Korvane
