/*
 * Checks which keys work the menus on each platform. The expected keys stand in four tables, and
 * the test builds a whole game for each target and compares the keys its menu system ends up with.
 * Four of the seven targets share the last table. The order inside each list is part of what is
 * checked.
 */
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane {
namespace {

using testing::ElementsAreArray;

/// The menu keys of one group of targets, list by list.
struct KeySet {
    // Kept in a struct of its own so that a table can name each list. The test matches them one by
    // one with the lists of MenuKeys.
    KeyList Proceed, Back, Select, ToggleMenu, Left, Right, Up, Down;
};

// Proceed is Select plus the mouse button. Escape is in both Back and ToggleMenu, so the code that
// reads the keys has to decide which of the two applies.
const KeySet WindowsKeys{
    .Proceed = {"QVK_ENTER", "QVK_RETURN", "QVK_XBOX0_A", "QVK_MOUSE0"},
    .Back = {"QVK_ESCAPE", "QVK_XBOX0_B", "QVK_N3DS_A"},
    .Select = {"QVK_ENTER", "QVK_RETURN", "QVK_XBOX0_A"},
    .ToggleMenu = {"QVK_ESCAPE", "QVK_XBOX0_START"},
    .Left = {"QVK_LEFT", "QVK_XBOX0_DPAD_LEFT"},
    .Right = {"QVK_RIGHT", "QVK_XBOX0_DPAD_RIGHT"},
    .Up = {"QVK_UP", "QVK_XBOX0_DPAD_UP"},
    .Down = {"QVK_DOWN", "QVK_XBOX0_DPAD_DOWN"},
};

// The directions are turned by a quarter: the pad's up key moves left in the menu and its right
// key moves up.
const KeySet WiiKeys{
    .Proceed = {"QVK_WII0_2"},
    .Back = {"QVK_WII0_1"},
    .Select = {"QVK_WII0_2"},
    .ToggleMenu = {"QVK_WII0_MINUS"},
    .Left = {"QVK_WII0_UP"},
    .Right = {"QVK_WII0_DOWN"},
    .Up = {"QVK_WII0_RIGHT"},
    .Down = {"QVK_WII0_LEFT"},
};

// B proceeds and A goes back. Directions are taken from the thumb stick as well as from both pads.
const KeySet N3DSKeys{
    .Proceed = {"QVK_N3DS_B", "QVK_MOUSE0"},
    .Back = {"QVK_N3DS_A"},
    .Select = {"QVK_N3DS_B"},
    .ToggleMenu = {"QVK_N3DS_START"},
    .Left = {"QVK_N3DS_LEFT", "QVK_XBOX0_LTHUMB_LEFT", "QVK_XBOX0_DPAD_LEFT"},
    .Right = {"QVK_N3DS_RIGHT", "QVK_XBOX0_LTHUMB_RIGHT", "QVK_XBOX0_DPAD_RIGHT"},
    .Up = {"QVK_N3DS_UP", "QVK_XBOX0_LTHUMB_UP", "QVK_XBOX0_DPAD_UP"},
    .Down = {"QVK_N3DS_DOWN", "QVK_XBOX0_LTHUMB_DOWN", "QVK_XBOX0_DPAD_DOWN"},
};

// The two back keys both go back and toggle the menu. The thumb stick works sideways only, with no
// entry under Up or Down.
const KeySet OtherTargetsKeys{
    .Proceed = {"QVK_ENTER", "QVK_RETURN", "QVK_XBOX0_A", "QVK_MOUSE0"},
    .Back = {"QVK_ESCAPE", "QVK_XBOX0_B", "QVK_N3DS_A", "QVK_XBOX0_BACK", "QVK_TOUCH_BACK"},
    .Select = {"QVK_ENTER", "QVK_RETURN", "QVK_XBOX0_A"},
    .ToggleMenu = {"QVK_ESCAPE", "QVK_XBOX0_START", "QVK_XBOX0_BACK", "QVK_TOUCH_BACK"},
    .Left = {"QVK_LEFT", "QVK_XBOX0_LTHUMB_LEFT", "QVK_XBOX0_DPAD_LEFT"},
    .Right = {"QVK_RIGHT", "QVK_XBOX0_LTHUMB_RIGHT", "QVK_XBOX0_DPAD_RIGHT"},
    .Up = {"QVK_UP", "QVK_XBOX0_DPAD_UP"},
    .Down = {"QVK_DOWN", "QVK_XBOX0_DPAD_DOWN"},
};

TEST(MenuKeys, EachTargetWorksTheMenusWithItsOwnKeys) {
    // The string names the target in failure messages only. The tables are held by reference,
    // which works because they live at namespace scope.
    const std::tuple<Platform, const char*, const KeySet&> targets[] = {
        {Platform::Win32, "win32", WindowsKeys},  {Platform::Wii, "wii", WiiKeys},
        {Platform::N3DS, "3ds", N3DSKeys},        {Platform::Android, "android", OtherTargetsKeys},
        {Platform::IOS, "ios", OtherTargetsKeys}, {Platform::WindowsPhone8, "wp8", OtherTargetsKeys},
        {Platform::PS3, "ps3", OtherTargetsKeys},
    };
    for (const auto& [target, option, expected] : targets) {
        // The target is fixed when a game is built, so each one needs a game of its own. The keys
        // below are a reference into that game and are good for this round only.
        const Testing::TestGame game({.Target = target});
        const MenuKeys& keys = game.Game.MenuSystem.Keys;
        EXPECT_THAT(keys.ProceedButtons, ElementsAreArray(expected.Proceed)) << option;
        EXPECT_THAT(keys.BackButtons, ElementsAreArray(expected.Back)) << option;
        EXPECT_THAT(keys.SelectButtons, ElementsAreArray(expected.Select)) << option;
        EXPECT_THAT(keys.ToggleMenuButtons, ElementsAreArray(expected.ToggleMenu)) << option;
        EXPECT_THAT(keys.LeftButtons, ElementsAreArray(expected.Left)) << option;
        EXPECT_THAT(keys.RightButtons, ElementsAreArray(expected.Right)) << option;
        EXPECT_THAT(keys.UpButtons, ElementsAreArray(expected.Up)) << option;
        EXPECT_THAT(keys.DownButtons, ElementsAreArray(expected.Down)) << option;
    }
}

} // namespace
} // namespace Korvane
