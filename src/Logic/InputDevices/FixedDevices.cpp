/*
 * Writes the key bindings of the input devices into the host's settings, one setting for each
 * action and slot. DefineFixedDevices registers a component for each table and one for both Wii
 * remotes, and the tables are written when those components run. "InputDevices/Input" runs them
 * all. Actions and keys are plain texts that nothing here checks, so a misspelt one compiles and
 * is written as it stands. A slot without a row is not written, and one key may serve several
 * actions, such as the up arrow for menus, driving and the character.
 */
#include "Logic/InputDevices/FixedDevices.h"

#include "Logic/Engine/Core.h"
#include "Logic/InputDevices/DeviceKeyMap.h"

namespace Korvane {
namespace {

// The menu keys are 0 confirm, 1 back, 3 menu, 4 minus, 5 left, 6 down, 7 up, 8 right and 9 tab.
// The character keys are left, right, up and down.

// clang-format off
constexpr KeyBinding KeyboardKeys[] = {
    {"MenuKeys[0]", 0, "QVK_RETURN"}, {"MenuKeys[0]", 1, "QVK_ENTER"}, {"MenuKeys[0]", 2, "QVK_XBOX0_A"},
    {"MenuKeys[1]", 0, "QVK_ESCAPE"}, {"MenuKeys[1]", 3, "QVK_XBOX0_B"},
    {"MenuKeys[3]", 0, "QVK_ESCAPE"}, {"MenuKeys[3]", 2, "QVK_XBOX0_START"},
    {"MenuKeys[5]", 0, "QVK_LEFT"}, {"MenuKeys[5]", 2, "QVK_XBOX0_LTHUMB_LEFT"},
    {"MenuKeys[5]", 3, "QVK_XBOX0_DPAD_LEFT"},
    {"MenuKeys[6]", 0, "QVK_DOWN"}, {"MenuKeys[6]", 2, "QVK_XBOX0_LTHUMB_DOWN"},
    {"MenuKeys[6]", 3, "QVK_XBOX0_DPAD_DOWN"},
    {"MenuKeys[7]", 0, "QVK_UP"}, {"MenuKeys[7]", 2, "QVK_XBOX0_LTHUMB_UP"}, {"MenuKeys[7]", 3, "QVK_XBOX0_DPAD_UP"},
    {"MenuKeys[8]", 0, "QVK_RIGHT"}, {"MenuKeys[8]", 2, "QVK_XBOX0_LTHUMB_RIGHT"},
    {"MenuKeys[8]", 3, "QVK_XBOX0_DPAD_RIGHT"},
    {"MenuKeys[9]", 0, "QVK_TAB"},
    {"ForwardKey", 0, "QVK_UP"}, {"ForwardKey", 2, "QVK_XBOX0_A"},
    {"ReverseKey", 0, "QVK_DOWN"}, {"ReverseKey", 2, "QVK_XBOX0_X"},
    {"LeftKey", 0, "QVK_LEFT"}, {"LeftKey", 2, "QVK_XBOX0_LTHUMB_LEFT"},
    {"RightKey", 0, "QVK_RIGHT"}, {"RightKey", 2, "QVK_XBOX0_LTHUMB_RIGHT"},
    {"CharacterKeys[0]", 0, "QVK_LEFT"}, {"CharacterKeys[0]", 2, "QVK_XBOX0_LTHUMB_LEFT"},
    {"CharacterKeys[1]", 0, "QVK_RIGHT"}, {"CharacterKeys[1]", 2, "QVK_XBOX0_LTHUMB_RIGHT"},
    {"CharacterKeys[2]", 0, "QVK_UP"}, {"CharacterKeys[2]", 2, "QVK_XBOX0_LTHUMB_UP"},
    {"CharacterKeys[3]", 0, "QVK_DOWN"}, {"CharacterKeys[3]", 2, "QVK_XBOX0_LTHUMB_DOWN"},
    {"HandbrakeKey", 0, "QVK_SPACE"}, {"HandbrakeKey", 1, "QVK_LALT"}, {"HandbrakeKey", 2, "QVK_XBOX0_LEFTTRIGGER"},
    {"HandbrakeKey", 3, "QVK_XBOX0_LEFTTRIGGER"},
    {"BoostKey", 0, "QVK_LCONTROL"}, {"BoostKey", 1, "QVK_RCONTROL"}, {"BoostKey", 2, "QVK_XBOX0_RIGHTTRIGGER"},
    {"CarUniqueKey", 0, "QVK_A"}, {"CarUniqueKey", 1, "QVK_F"}, {"CarUniqueKey", 2, ""},
    {"CarWeaponKey", 0, "QVK_Z"}, {"CarWeaponKey", 1, "QVK_LSHIFT"},
    {"CarJumpKey", 0, "QVK_F"}, {"CarJumpKey", 2, "QVK_XBOX0_Y"},
    {"RespawnKey", 0, "QVK_R"}, {"RespawnKey", 2, "QVK_XBOX0_BACK"},
    {"ToggleLightsKey", 0, "QVK_L"}, {"ToggleLightsKey", 2, ""},
    {"HornKey", 0, "QVK_H"}, {"HornKey", 2, ""},
    {"LookBackKey", 0, "QVK_B"}, {"LookBackKey", 2, "QVK_XBOX0_RTHUMB_DOWN"},
    {"ChangeCameraKey", 0, "QVK_C"}, {"ChangeCameraKey", 2, "QVK_XBOX0_RIGHT_THUMB"},
    {"PrevTrackKey", 0, "QVK_LBRACKET"}, {"PrevTrackKey", 1, "QVK_PREVTRACK"},
    {"PrevTrackKey", 2, "QVK_XBOX0_DPAD_LEFT"},
    {"NextTrackKey", 0, "QVK_RBRACKET"}, {"NextTrackKey", 1, "QVK_NEXTTRACK"},
    {"NextTrackKey", 2, "QVK_XBOX0_DPAD_RIGHT"},
    {"RamKeyLeft", 0, "QVK_XBOX0_LEFT_SHOULDER"},
    {"RamKeyRight", 0, "QVK_XBOX0_RIGHT_SHOULDER"},
};

// Slot 0 is kept for screen buttons and the accelerometer, and the keys of an attached keyboard
// start at slot 1. An action without a touch control therefore has no row for slot 0, as with the
// horn. For example, the jump becomes "Android_CarJumpKey_0" with screen button 5 and
// "Android_CarJumpKey_1" with the left shift key. Steering is by accelerometer alone, and the
// arrow keys move the menus and the character.
constexpr KeyBinding AndroidKeys[] = {
    {"MenuKeys[0]", 0, "QVK_SCREENBUTTON_6"}, {"MenuKeys[0]", 1, "QVK_RETURN"}, {"MenuKeys[0]", 2, "QVK_ENTER"},
    {"MenuKeys[1]", 0, "QVK_SCREENBUTTON_7"}, {"MenuKeys[1]", 1, "QVK_ESCAPE"},
    {"MenuKeys[3]", 0, "QVK_SCREENBUTTON_7"}, {"MenuKeys[3]", 1, "QVK_ESCAPE"},
    {"MenuKeys[5]", 1, "QVK_LEFT"},
    {"MenuKeys[6]", 1, "QVK_DOWN"},
    {"MenuKeys[7]", 1, "QVK_UP"},
    {"MenuKeys[8]", 1, "QVK_RIGHT"},
    {"MenuKeys[9]", 0, "QVK_SCREENBUTTON_8"}, {"MenuKeys[9]", 1, "QVK_TAB"},
    {"ForwardKey", 0, "QVK_SCREENBUTTON_0"},
    {"ReverseKey", 0, "QVK_SCREENBUTTON_1"},
    {"LeftKey", 0, "QVK_ANDROID_ACCELEROMETER_LEFT"},
    {"RightKey", 0, "QVK_ANDROID_ACCELEROMETER_RIGHT"},
    {"CharacterKeys[0]", 1, "QVK_LEFT"},
    {"CharacterKeys[1]", 1, "QVK_RIGHT"},
    {"CharacterKeys[2]", 1, "QVK_UP"},
    {"CharacterKeys[3]", 1, "QVK_DOWN"},
    {"HandbrakeKey", 1, "QVK_SPACE"}, {"HandbrakeKey", 2, "QVK_LALT"},
    {"BoostKey", 0, "QVK_SCREENBUTTON_2"}, {"BoostKey", 1, "QVK_LCONTROL"}, {"BoostKey", 2, "QVK_RCONTROL"},
    {"CarUniqueKey", 1, "QVK_LSHIFT"},
    {"CarJumpKey", 0, "QVK_SCREENBUTTON_5"}, {"CarJumpKey", 1, "QVK_LSHIFT"},
    {"RespawnKey", 1, "QVK_R"},
    {"ToggleLightsKey", 1, "QVK_L"},
    {"HornKey", 1, "QVK_H"},
    {"LookBackKey", 1, "QVK_B"},
    {"ChangeCameraKey", 1, "QVK_C"},
    {"PrevTrackKey", 1, "QVK_LBRACKET"}, {"PrevTrackKey", 2, "QVK_PREVTRACK"},
    {"NextTrackKey", 1, "QVK_RBRACKET"}, {"NextTrackKey", 2, "QVK_NEXTTRACK"},
};

// Steering works in two ways, by screen buttons in slot 0 and by accelerometer in slot 1. Screen
// buttons 0 to 2 have the same actions as on Android, but the accelerometer keys have other names
// there, so these rows cannot be copied from one table to the other. Confirm is the one menu
// action with a key.
constexpr KeyBinding TouchKeys[] = {
    {"MenuKeys[0]", 0, "QVK_MOUSE0"},
    {"ForwardKey", 0, "QVK_SCREENBUTTON_0"},
    {"ReverseKey", 0, "QVK_SCREENBUTTON_1"},
    {"LeftKey", 0, "QVK_SCREENBUTTON_3"}, {"LeftKey", 1, "QVK_ACCELEROMETER_LEFT"},
    {"RightKey", 0, "QVK_SCREENBUTTON_4"}, {"RightKey", 1, "QVK_ACCELEROMETER_RIGHT"},
    {"BoostKey", 0, "QVK_SCREENBUTTON_2"},
    {"CarUniqueKey", 0, "QVK_ACCELEROMETER_DOWN"},
    {"CarWeaponKey", 0, "QVK_ACCELEROMETER_UP"},
};

// The menu rows keep keyboard keys in the lower slots beside those of the controller, so that the
// menus answer to both. The rows from ForwardKey on use controller keys alone, each in slot 0.
// Several controls have a menu and a driving action: A confirms and accelerates, B goes back and
// reverses, and the left stick moves through the menus and steers. Changing one use leaves the
// other as it is, since each has its own row.
constexpr KeyBinding XboxControllerKeys[] = {
    {"MenuKeys[0]", 0, "QVK_RETURN"}, {"MenuKeys[0]", 1, "QVK_ENTER"}, {"MenuKeys[0]", 2, "QVK_XBOX0_A"},
    {"MenuKeys[1]", 0, "QVK_ESCAPE"}, {"MenuKeys[1]", 2, "QVK_XBOX0_B"},
    {"MenuKeys[3]", 0, "QVK_ESCAPE"}, {"MenuKeys[3]", 2, "QVK_XBOX0_START"},
    {"MenuKeys[5]", 0, "QVK_LEFT"}, {"MenuKeys[5]", 2, "QVK_XBOX0_LTHUMB_LEFT"},
    {"MenuKeys[5]", 3, "QVK_XBOX0_DPAD_LEFT"},
    {"MenuKeys[6]", 0, "QVK_DOWN"}, {"MenuKeys[6]", 2, "QVK_XBOX0_LTHUMB_DOWN"},
    {"MenuKeys[6]", 3, "QVK_XBOX0_DPAD_DOWN"},
    {"MenuKeys[7]", 0, "QVK_UP"}, {"MenuKeys[7]", 2, "QVK_XBOX0_LTHUMB_UP"}, {"MenuKeys[7]", 3, "QVK_XBOX0_DPAD_UP"},
    {"MenuKeys[8]", 0, "QVK_RIGHT"}, {"MenuKeys[8]", 2, "QVK_XBOX0_LTHUMB_RIGHT"},
    {"MenuKeys[8]", 3, "QVK_XBOX0_DPAD_RIGHT"},
    {"MenuKeys[9]", 0, "QVK_TAB"},
    {"ForwardKey", 0, "QVK_XBOX0_A"},
    {"ReverseKey", 0, "QVK_XBOX0_B"},
    {"LeftKey", 0, "QVK_XBOX0_LTHUMB_LEFT"},
    {"RightKey", 0, "QVK_XBOX0_LTHUMB_RIGHT"},
    {"CharacterKeys[0]", 0, "QVK_XBOX0_LTHUMB_LEFT"},
    {"CharacterKeys[1]", 0, "QVK_XBOX0_LTHUMB_RIGHT"},
    {"CharacterKeys[2]", 0, "QVK_XBOX0_LTHUMB_UP"},
    {"CharacterKeys[3]", 0, "QVK_XBOX0_LTHUMB_DOWN"},
    {"CarUniqueKey", 0, "QVK_XBOX0_LEFT_SHOULDER"},
    {"CarJumpKey", 0, "QVK_XBOX0_Y"},
    {"RespawnKey", 0, "QVK_XBOX0_BACK"},
    {"ToggleLightsKey", 0, "QVK_XBOX0_RIGHT_SHOULDER"},
    {"HornKey", 0, "QVK_XBOX0_RIGHT_THUMB"},
    {"LookBackKey", 0, "QVK_XBOX0_RTHUMB_DOWN"},
    {"ChangeCameraKey", 0, "QVK_XBOX0_DPAD_UP"},
    {"PrevTrackKey", 0, "QVK_XBOX0_DPAD_LEFT"},
    {"NextTrackKey", 0, "QVK_XBOX0_DPAD_RIGHT"},
};

// The menus can be worked from three devices: slot 0 has the keyboard, slot 1 the Sixense
// controller, and the slots after them mostly the Xbox controller. Most driving actions sit in
// slot 1 as well, but the handbrake starts at slot 2 and the track keys use slot 0. Steering comes
// from rotation and the character's movement from the thumb stick, so here the two do not share a
// control as they do on the keyboard. The prefixes QVK_SIXENSEL and QVK_SIXENSER differ by one
// letter and name different keys.
constexpr KeyBinding SixenseKeys[] = {
    {"MenuKeys[0]", 0, "QVK_RETURN"}, {"MenuKeys[0]", 1, "QVK_SIXENSER_1"}, {"MenuKeys[0]", 2, "QVK_XBOX0_A"},
    {"MenuKeys[0]", 3, "QVK_ENTER"},
    {"MenuKeys[1]", 0, "QVK_ESCAPE"}, {"MenuKeys[1]", 1, "QVK_SIXENSER_2"}, {"MenuKeys[1]", 3, "QVK_XBOX0_B"},
    {"MenuKeys[3]", 0, "QVK_ESCAPE"}, {"MenuKeys[3]", 1, "QVK_SIXENSER_START"}, {"MenuKeys[3]", 2, "QVK_XBOX0_START"},
    {"MenuKeys[5]", 0, "QVK_LEFT"}, {"MenuKeys[5]", 1, "QVK_SIXENSEL_THUMB_LEFT"},
    {"MenuKeys[5]", 2, "QVK_XBOX0_LTHUMB_LEFT"}, {"MenuKeys[5]", 3, "QVK_XBOX0_DPAD_LEFT"},
    {"MenuKeys[6]", 0, "QVK_DOWN"}, {"MenuKeys[6]", 1, "QVK_SIXENSEL_THUMB_DOWN"},
    {"MenuKeys[6]", 2, "QVK_XBOX0_LTHUMB_DOWN"}, {"MenuKeys[6]", 3, "QVK_XBOX0_DPAD_DOWN"},
    {"MenuKeys[7]", 0, "QVK_UP"}, {"MenuKeys[7]", 1, "QVK_SIXENSEL_THUMB_UP"},
    {"MenuKeys[7]", 2, "QVK_XBOX0_LTHUMB_UP"}, {"MenuKeys[7]", 3, "QVK_XBOX0_DPAD_UP"},
    {"MenuKeys[8]", 0, "QVK_RIGHT"}, {"MenuKeys[8]", 1, "QVK_SIXENSEL_THUMB_RIGHT"},
    {"MenuKeys[8]", 2, "QVK_XBOX0_LTHUMB_RIGHT"}, {"MenuKeys[8]", 3, "QVK_XBOX0_DPAD_RIGHT"},
    {"MenuKeys[9]", 0, "QVK_TAB"},
    {"ForwardKey", 1, "QVK_SIXENSER_TRIGGER"},
    {"ReverseKey", 1, "QVK_SIXENSEL_TRIGGER"},
    {"LeftKey", 1, "QVK_SIXENSE_ROTATION_LEFT"},
    {"RightKey", 1, "QVK_SIXENSE_ROTATION_RIGHT"},
    {"CharacterKeys[0]", 1, "QVK_SIXENSEL_THUMB_LEFT"},
    {"CharacterKeys[1]", 1, "QVK_SIXENSEL_THUMB_RIGHT"},
    {"CharacterKeys[2]", 1, "QVK_SIXENSEL_THUMB_UP"},
    {"CharacterKeys[3]", 1, "QVK_SIXENSEL_THUMB_DOWN"},
    {"HandbrakeKey", 2, "QVK_SIXENSEL_1"}, {"HandbrakeKey", 3, ""},
    {"BoostKey", 1, "QVK_SIXENSER_1"},
    {"CarUniqueKey", 1, "QVK_SIXENSEL_BUMPER"},
    {"CarJumpKey", 1, "QVK_SIXENSER_2"},
    {"RespawnKey", 1, "QVK_SIXENSEL_START"},
    {"ToggleLightsKey", 1, "QVK_SIXENSEL_2"},
    {"HornKey", 1, "QVK_SIXENSER_JOYSTICK"},
    {"LookBackKey", 1, "QVK_SIXENSEL_3"},
    {"ChangeCameraKey", 1, "QVK_SIXENSEL_4"},
    {"PrevTrackKey", 0, "QVK_SIXENSER_4"},
    {"NextTrackKey", 0, "QVK_SIXENSER_3"},
};

// The menus use the direction keys and steering uses the thumb keys, so the two are kept apart. A
// both confirms and accelerates, with Y as a second key for the latter, and START serves as back
// and as menu.
constexpr KeyBinding N3DSKeys[] = {
    {"MenuKeys[0]", 0, "QVK_N3DS_A"}, {"MenuKeys[0]", 1, "QVK_MOUSE0"},
    {"MenuKeys[1]", 0, "QVK_N3DS_START"},
    {"MenuKeys[3]", 0, "QVK_N3DS_START"},
    {"MenuKeys[5]", 0, "QVK_N3DS_LEFT"},
    {"MenuKeys[6]", 0, "QVK_N3DS_DOWN"},
    {"MenuKeys[7]", 0, "QVK_N3DS_UP"},
    {"MenuKeys[8]", 0, "QVK_N3DS_RIGHT"},
    {"MenuKeys[9]", 0, ""},
    {"ForwardKey", 0, "QVK_N3DS_A"}, {"ForwardKey", 1, "QVK_N3DS_Y"},
    {"ReverseKey", 0, "QVK_N3DS_B"},
    {"LeftKey", 0, "QVK_N3DS_THUMB_LEFT"},
    {"RightKey", 0, "QVK_N3DS_THUMB_RIGHT"},
    {"BoostKey", 0, "QVK_N3DS_R"},
    {"CarWeaponKey", 0, "QVK_N3DS_X"}, {"CarWeaponKey", 1, "QVK_N3DS_L"},
};

// The menu directions are a quarter turn off the names of the keys, as for a remote held sideways:
// its up key means left, and its right key means up. Each key must begin with "QVK_WII0", because
// WriteWiiRemotes cuts off that many characters to make the keys of the second remote. A new
// action is passed on to that remote too, unless its name starts with "MenuKeys".
constexpr KeyBinding WiiRemoteKeys[] = {
    {"MenuKeys[0]", 0, "QVK_WII0_2"},
    {"MenuKeys[1]", 0, "QVK_WII0_1"},
    {"MenuKeys[4]", 0, "QVK_WII0_MINUS"},
    {"MenuKeys[5]", 0, "QVK_WII0_UP"},
    {"MenuKeys[6]", 0, "QVK_WII0_LEFT"},
    {"MenuKeys[7]", 0, "QVK_WII0_RIGHT"},
    {"MenuKeys[8]", 0, "QVK_WII0_DOWN"},
    {"ForwardKey", 0, "QVK_WII0_2"},
    {"ReverseKey", 0, "QVK_WII0_1"},
    {"LeftKey", 0, "QVK_WII0_ACCLEFT"},
    {"RightKey", 0, "QVK_WII0_ACCRIGHT"},
    {"CharacterKeys[0]", 0, "QVK_WII0_DOWN"},
    {"CharacterKeys[1]", 0, "QVK_WII0_UP"},
    {"CharacterKeys[2]", 0, "QVK_WII0_RIGHT"},
    {"CharacterKeys[3]", 0, "QVK_WII0_LEFT"},
    {"BoostKey", 0, "QVK_WII0_A"},
    {"RespawnKey", 0, "QVK_WII0_PLUS"},
    {"RamKeyLeft", 0, "QVK_WII0_UP"},
    {"RamKeyRight", 0, "QVK_WII0_DOWN"},
};
// clang-format on

struct FixedDevice {
    // Serves as the end of the component's name and as the start of each setting's name: "Touch"
    // gives "InputDevices/Touch" and "Touch_BoostKey_0". Renaming a device changes both.
    std::string_view Name;
    DeviceKeyMap Keys;
};

// The entries hold views of the tables above, not copies, which works because those tables last as
// long as the program. The Wii is missing here since its second remote needs more than a plain
// write of a table.
constexpr FixedDevice Devices[] = {
    {"Keyboard", KeyboardKeys}, {"Android", AndroidKeys}, {"Touch", TouchKeys}, {"XboxController0", XboxControllerKeys},
    {"Sixense", SixenseKeys},   {"N3DS", N3DSKeys},
};

// Defining and running a component both get the name from here, so the two cannot drift apart.
std::string ComponentOf(std::string_view device) {
    return "InputDevices/" + std::string(device);
}

/// The second remote has the game actions of the first, on its own keys.
void WriteWiiRemotes(SettingsService& settings) {
    // Only the length of this text is used. "QVK_WII0_ACCLEFT" loses its first 8 characters, and
    // the remaining "_ACCLEFT" becomes "QVK_WII1_ACCLEFT".
    constexpr std::string_view FirstRemote = "QVK_WII0";
    WriteKeyMap(settings, "WiiRemote0", WiiRemoteKeys);
    for (const auto& [action, slot, key] : WiiRemoteKeys) {
        // Menu rows are left out, so the second remote gets no menu settings from here. The joined
        // key is a temporary text that lasts until the call returns, so the binding that views it
        // must not be kept any longer.
        if (!action.starts_with("MenuKeys"))
            WriteBinding(settings, "WiiRemote1",
                         {action, slot, "QVK_WII1" + std::string(key.substr(FirstRemote.size()))});
    }
}

} // namespace

void DefineFixedDevices(Core& engine) {
    ComponentRegistry& components = engine.Components;
    SettingsService& settings = engine.Host.Settings;
    // The lambdas may run after this function has returned. Their captures stay valid because they
    // refer to the static table and to objects reached through the engine, which must outlive
    // them. A local value captured in the same way would dangle.
    for (const FixedDevice& device : Devices)
        components.Define(ComponentOf(device.Name), [&] { WriteKeyMap(settings, device.Name, device.Keys); });
    // One component covers both remotes, although their settings have separate prefixes.
    components.Define(ComponentOf("Wii"), [&] { WriteWiiRemotes(settings); });

    components.Define("InputDevices/Input", [&] {
        // This walks the same table as the definitions above, so a device added there is defined
        // and run without a change here.
        for (const FixedDevice& device : Devices)
            components.Run(ComponentOf(device.Name));
        // The Wii is not in the table and has to be run by name.
        components.Run(ComponentOf("Wii"));
    });
}

} // namespace Korvane
