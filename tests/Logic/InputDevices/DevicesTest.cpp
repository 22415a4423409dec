/*
 * Checks which keys each input device is bound to, and how tilt readings become steering and
 * pitch. Bindings are host settings named device, action and slot, such as Keyboard_ForwardKey_0.
 * The fixed devices have theirs as soon as a TestGame exists, while a joystick gets them through
 * Configure. The key map tests build the expected settings from compact tables and compare whole
 * sets, so a surplus setting fails as a missing one does. The TiltFilter tests need no game.
 */
#include "Support/TestGame.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <span>
#include <sstream>

namespace Korvane {
namespace {

// Counts names and ignores values, so a setting that was written with an empty text still counts.
// That tells an empty binding from one that was not written.
int CountSettings(const Testing::TestGame& game, std::string_view prefix) {
    return std::ranges::count_if(game.Host.Settings.GetAll(),
                                 [&](const auto& pair) { return pair.first.starts_with(prefix); });
}

// Runs the profile first, because ConfigureDevice is told only the instance and uses the profile
// that ran last. A failed ASSERT leaves this function but not the calling test, which goes on with
// whatever settings there are.
void Configure(Testing::TestGame& game, const std::string& profile, std::string_view instance) {
    ASSERT_TRUE(game.Game.GetInputEvents().RunComponent("InputDevices/" + profile));
    game.Game.GetInputEvents().ConfigureDevice(instance);
}

using Settings = std::map<std::string, std::string>;

/// The settings whose names begin with the device's name and an underscore.
Settings SettingsOf(const auto& settings, std::string_view device) {
    // The underscore keeps out a device whose name merely begins the same way: "Pad1_" doesn't
    // match "Pad10_ForwardKey_0".
    const std::string prefix = std::string(device) + '_';
    Settings found;
    for (const auto& [name, value] : settings) {
        if (name.starts_with(prefix))
            found[name] = value;
    }
    return found;
}

/// "QVK_" and the key's name, or the empty text for "(empty)".
std::string HostKey(std::string_view name) {
    return name == "(empty)" ? "" : "QVK_" + std::string(name);
}

/// Adds the slots of a cell such as "0 RETURN; 2 XBOX0_A" under the device and action.
void AddCell(Settings& settings, std::string_view device, std::string_view action, std::string_view cell) {
    std::istringstream slots{std::string(cell)};
    // Skipping the blanks after each semicolon matters: with " 2 XBOX0_A" the first blank would be
    // at position 0 and the slot would come out empty. An empty cell yields no entry, so it adds
    // no setting.
    for (std::string entry; std::getline(slots >> std::ws, entry, ';');) {
        const std::size_t blank = entry.find(' ');
        // For the device Keyboard and the action MenuKeys[0], "0 RETURN" becomes
        // Keyboard_MenuKeys[0]_0 = QVK_RETURN. An entry such as "2 (empty)" still creates its
        // setting, with an empty value.
        settings[std::string(device) + '_' + std::string(action) + '_' + entry.substr(0, blank)] =
            HostKey(entry.substr(blank + 1));
    }
}

TEST(KeyMaps, EveryFixedDeviceHoldsItsMap) {
    // The order is the column order of the table below. WiiRemote0 has to stay last, since the
    // second remote's keys are derived from the last column.
    constexpr std::string_view devices[] = {"Keyboard", "Android", "Touch",     "XboxController0",
                                            "Sixense",  "N3DS",    "WiiRemote0"};
    // The slots that each device binds for the action, in the order of the devices above.
    const std::pair<std::string_view, std::array<std::string_view, std::size(devices)>> actions[] = {
        {"MenuKeys[0]",
         {"0 RETURN; 1 ENTER; 2 XBOX0_A", "0 SCREENBUTTON_6; 1 RETURN; 2 ENTER", "0 MOUSE0",
          "0 RETURN; 1 ENTER; 2 XBOX0_A", "0 RETURN; 1 SIXENSER_1; 2 XBOX0_A; 3 ENTER", "0 N3DS_A; 1 MOUSE0",
          "0 WII0_2"}},
        {"MenuKeys[1]",
         {"0 ESCAPE; 3 XBOX0_B", "0 SCREENBUTTON_7; 1 ESCAPE", "", "0 ESCAPE; 2 XBOX0_B",
          "0 ESCAPE; 1 SIXENSER_2; 3 XBOX0_B", "0 N3DS_START", "0 WII0_1"}},
        {"MenuKeys[3]",
         {"0 ESCAPE; 2 XBOX0_START", "0 SCREENBUTTON_7; 1 ESCAPE", "", "0 ESCAPE; 2 XBOX0_START",
          "0 ESCAPE; 1 SIXENSER_START; 2 XBOX0_START", "0 N3DS_START", ""}},
        {"MenuKeys[4]", {"", "", "", "", "", "", "0 WII0_MINUS"}},
        {"MenuKeys[5]",
         {"0 LEFT; 2 XBOX0_LTHUMB_LEFT; 3 XBOX0_DPAD_LEFT", "1 LEFT", "",
          "0 LEFT; 2 XBOX0_LTHUMB_LEFT; 3 XBOX0_DPAD_LEFT",
          "0 LEFT; 1 SIXENSEL_THUMB_LEFT; 2 XBOX0_LTHUMB_LEFT; 3 XBOX0_DPAD_LEFT", "0 N3DS_LEFT", "0 WII0_UP"}},
        {"MenuKeys[6]",
         {"0 DOWN; 2 XBOX0_LTHUMB_DOWN; 3 XBOX0_DPAD_DOWN", "1 DOWN", "",
          "0 DOWN; 2 XBOX0_LTHUMB_DOWN; 3 XBOX0_DPAD_DOWN",
          "0 DOWN; 1 SIXENSEL_THUMB_DOWN; 2 XBOX0_LTHUMB_DOWN; 3 XBOX0_DPAD_DOWN", "0 N3DS_DOWN", "0 WII0_LEFT"}},
        {"MenuKeys[7]",
         {"0 UP; 2 XBOX0_LTHUMB_UP; 3 XBOX0_DPAD_UP", "1 UP", "", "0 UP; 2 XBOX0_LTHUMB_UP; 3 XBOX0_DPAD_UP",
          "0 UP; 1 SIXENSEL_THUMB_UP; 2 XBOX0_LTHUMB_UP; 3 XBOX0_DPAD_UP", "0 N3DS_UP", "0 WII0_RIGHT"}},
        {"MenuKeys[8]",
         {"0 RIGHT; 2 XBOX0_LTHUMB_RIGHT; 3 XBOX0_DPAD_RIGHT", "1 RIGHT", "",
          "0 RIGHT; 2 XBOX0_LTHUMB_RIGHT; 3 XBOX0_DPAD_RIGHT",
          "0 RIGHT; 1 SIXENSEL_THUMB_RIGHT; 2 XBOX0_LTHUMB_RIGHT; 3 XBOX0_DPAD_RIGHT", "0 N3DS_RIGHT", "0 WII0_DOWN"}},
        {"MenuKeys[9]", {"0 TAB", "0 SCREENBUTTON_8; 1 TAB", "", "0 TAB", "0 TAB", "0 (empty)", ""}},
        {"ForwardKey",
         {"0 UP; 2 XBOX0_A", "0 SCREENBUTTON_0", "0 SCREENBUTTON_0", "0 XBOX0_A", "1 SIXENSER_TRIGGER",
          "0 N3DS_A; 1 N3DS_Y", "0 WII0_2"}},
        {"ReverseKey",
         {"0 DOWN; 2 XBOX0_X", "0 SCREENBUTTON_1", "0 SCREENBUTTON_1", "0 XBOX0_B", "1 SIXENSEL_TRIGGER", "0 N3DS_B",
          "0 WII0_1"}},
        {"LeftKey",
         {"0 LEFT; 2 XBOX0_LTHUMB_LEFT", "0 ANDROID_ACCELEROMETER_LEFT", "0 SCREENBUTTON_3; 1 ACCELEROMETER_LEFT",
          "0 XBOX0_LTHUMB_LEFT", "1 SIXENSE_ROTATION_LEFT", "0 N3DS_THUMB_LEFT", "0 WII0_ACCLEFT"}},
        {"RightKey",
         {"0 RIGHT; 2 XBOX0_LTHUMB_RIGHT", "0 ANDROID_ACCELEROMETER_RIGHT", "0 SCREENBUTTON_4; 1 ACCELEROMETER_RIGHT",
          "0 XBOX0_LTHUMB_RIGHT", "1 SIXENSE_ROTATION_RIGHT", "0 N3DS_THUMB_RIGHT", "0 WII0_ACCRIGHT"}},
        {"CharacterKeys[0]",
         {"0 LEFT; 2 XBOX0_LTHUMB_LEFT", "1 LEFT", "", "0 XBOX0_LTHUMB_LEFT", "1 SIXENSEL_THUMB_LEFT", "",
          "0 WII0_DOWN"}},
        {"CharacterKeys[1]",
         {"0 RIGHT; 2 XBOX0_LTHUMB_RIGHT", "1 RIGHT", "", "0 XBOX0_LTHUMB_RIGHT", "1 SIXENSEL_THUMB_RIGHT", "",
          "0 WII0_UP"}},
        {"CharacterKeys[2]",
         {"0 UP; 2 XBOX0_LTHUMB_UP", "1 UP", "", "0 XBOX0_LTHUMB_UP", "1 SIXENSEL_THUMB_UP", "", "0 WII0_RIGHT"}},
        {"CharacterKeys[3]",
         {"0 DOWN; 2 XBOX0_LTHUMB_DOWN", "1 DOWN", "", "0 XBOX0_LTHUMB_DOWN", "1 SIXENSEL_THUMB_DOWN", "",
          "0 WII0_LEFT"}},
        {"HandbrakeKey",
         {"0 SPACE; 1 LALT; 2 XBOX0_LEFTTRIGGER; 3 XBOX0_LEFTTRIGGER", "1 SPACE; 2 LALT", "", "",
          "2 SIXENSEL_1; 3 (empty)", "", ""}},
        {"BoostKey",
         {"0 LCONTROL; 1 RCONTROL; 2 XBOX0_RIGHTTRIGGER", "0 SCREENBUTTON_2; 1 LCONTROL; 2 RCONTROL",
          "0 SCREENBUTTON_2", "", "1 SIXENSER_1", "0 N3DS_R", "0 WII0_A"}},
        {"CarUniqueKey",
         {"0 A; 1 F; 2 (empty)", "1 LSHIFT", "0 ACCELEROMETER_DOWN", "0 XBOX0_LEFT_SHOULDER", "1 SIXENSEL_BUMPER", "",
          ""}},
        {"CarWeaponKey", {"0 Z; 1 LSHIFT", "", "0 ACCELEROMETER_UP", "", "", "0 N3DS_X; 1 N3DS_L", ""}},
        {"CarJumpKey", {"0 F; 2 XBOX0_Y", "0 SCREENBUTTON_5; 1 LSHIFT", "", "0 XBOX0_Y", "1 SIXENSER_2", "", ""}},
        {"RespawnKey", {"0 R; 2 XBOX0_BACK", "1 R", "", "0 XBOX0_BACK", "1 SIXENSEL_START", "", "0 WII0_PLUS"}},
        {"ToggleLightsKey", {"0 L; 2 (empty)", "1 L", "", "0 XBOX0_RIGHT_SHOULDER", "1 SIXENSEL_2", "", ""}},
        {"HornKey", {"0 H; 2 (empty)", "1 H", "", "0 XBOX0_RIGHT_THUMB", "1 SIXENSER_JOYSTICK", "", ""}},
        {"LookBackKey", {"0 B; 2 XBOX0_RTHUMB_DOWN", "1 B", "", "0 XBOX0_RTHUMB_DOWN", "1 SIXENSEL_3", "", ""}},
        {"ChangeCameraKey", {"0 C; 2 XBOX0_RIGHT_THUMB", "1 C", "", "0 XBOX0_DPAD_UP", "1 SIXENSEL_4", "", ""}},
        {"PrevTrackKey",
         {"0 LBRACKET; 1 PREVTRACK; 2 XBOX0_DPAD_LEFT", "1 LBRACKET; 2 PREVTRACK", "", "0 XBOX0_DPAD_LEFT",
          "0 SIXENSER_4", "", ""}},
        {"NextTrackKey",
         {"0 RBRACKET; 1 NEXTTRACK; 2 XBOX0_DPAD_RIGHT", "1 RBRACKET; 2 NEXTTRACK", "", "0 XBOX0_DPAD_RIGHT",
          "0 SIXENSER_3", "", ""}},
        {"RamKeyLeft", {"0 XBOX0_LEFT_SHOULDER", "", "", "", "", "", "0 WII0_UP"}},
        {"RamKeyRight", {"0 XBOX0_RIGHT_SHOULDER", "", "", "", "", "", "0 WII0_DOWN"}},
    };
    // Holds the settings of all devices together; the device's name in front keeps them apart
    // until SettingsOf picks them out.
    Settings expected;
    for (const auto& [action, cells] : actions) {
        for (std::size_t device = 0; device < std::size(devices); ++device)
            AddCell(expected, devices[device], action, cells[device]);
        // The second remote has the first one's game actions, on its own keys, and no menu keys.
        if (!action.starts_with("MenuKeys")) {
            std::string cell(cells.back());
            // Ends because the replacement no longer contains WII0. The cell "0 WII0_2" of
            // ForwardKey becomes "0 WII1_2", which gives WiiRemote1_ForwardKey_0 = QVK_WII1_2.
            for (std::size_t at; (at = cell.find("WII0")) != std::string::npos;)
                cell.replace(at, 4, "WII1");
            AddCell(expected, "WiiRemote1", action, cell);
        }
    }

    Testing::TestGame game;
    // Both sides go through SettingsOf, so a binding that the table lacks fails the test just as a
    // wrong key does.
    for (const std::string_view device : devices)
        EXPECT_EQ(SettingsOf(game.Host.Settings.GetAll(), device), SettingsOf(expected, device)) << device;
    EXPECT_EQ(SettingsOf(game.Host.Settings.GetAll(), "WiiRemote1"), SettingsOf(expected, "WiiRemote1"));
}

TEST(KeyMaps, EveryJoystickProfileWritesItsOwnKeysBesideTheMenuKeys) {
    // What a profile does with the slots in padMenu: Written fills them with the pad's keys, Blank
    // writes them with empty values and Unwritten creates no settings for them. The MenuKeys rows
    // in ownKeys don't depend on this.
    enum PadMenu { Written, Blank, Unwritten };
    // The profile's product GUID begins with this, and how it writes the pad's menu keys.
    constexpr std::pair<std::string_view, PadMenu> profiles[] = {
        {"005F06D6", Written},   {"028E045E", Blank},   {"C216046D", Written}, {"C218046D", Written},
        {"C242046D", Unwritten}, {"C293046D", Written}, {"C294046D", Written}, {"C299046D", Written},
        {"CA03046D", Written},   {"CA04046D", Written}, {"FF0406A3", Written},
    };
    // Bn is button n, X, Y and Z the axes and S the slider, each + or -; "" is written empty and "." not at all.
    const std::pair<std::string_view, std::array<std::string_view, std::size(profiles)>> ownKeys[] = {
        {"MenuKeys[0]_3", {"B7", "B0", "B1", "B1", "B0", ".", "B4", "B4", "B1", "B5", "B4"}},
        {"MenuKeys[1]_1", {"B6", "B1", "B2", "B2", "B1", ".", "B5", "B5", "B0", "B4", "B5"}},
        {"MenuKeys[3]_1", {"B4", "B7", "B9", "B9", "B7", ".", "B11", "B15", "", "B11", ""}},
        {"MenuKeys[5]_1", {"POV-L", "POV-L", "POV-L", "POV-L", "POV-L", ".", "POV-L", "POV-L", "", "POV-L", ""}},
        {"MenuKeys[6]_1", {"POV-D", "POV-D", "POV-D", "POV-D", "POV-D", ".", "POV-D", "POV-D", "", "POV-D", ""}},
        {"MenuKeys[7]_1", {"POV-U", "POV-U", "POV-U", "POV-U", "POV-U", ".", "POV-U", "POV-U", "", "POV-U", ""}},
        {"MenuKeys[8]_1", {"POV-R", "POV-R", "POV-R", "POV-R", "POV-R", ".", "POV-R", "POV-R", "", "POV-R", ""}},
        {"CharacterKeys[0]_0", {"POV-L", "X+", "X+", "X+", "X+", "X+", "POV-L", "POV-L", "X+", "POV-L", "X+"}},
        {"CharacterKeys[1]_0", {"POV-R", "X-", "X-", "X-", "X-", "X-", "POV-R", "POV-R", "X-", "POV-R", "X-"}},
        {"CharacterKeys[2]_0", {"POV-U", "Y+", "Y+", "Y+", "Y+", "S+", "POV-U", "POV-U", "S+", "POV-U", "Z-"}},
        {"CharacterKeys[3]_0", {"POV-D", "Y-", "Y-", "Y-", "Y-", "S-", "POV-D", "POV-D", "S-", "POV-D", "Y+"}},
        {"ForwardKey_0", {"Y+", "Z+", "B7", "B7", "Z+", "S+", "S+", "S+", "S+", "Y+", "Z-"}},
        {"ReverseKey_0", {"Y-", "Z-", "B6", "B6", "Z-", "S-", "S-", "S-", "S-", "Y-", "Y+"}},
        {"LeftKey_0", {"X+", "X+", "X+", "X+", "X+", "X+", "X+", "X+", "X+", "X+", "X+"}},
        {"RightKey_0", {"X-", "X-", "X-", "X-", "X-", "X-", "X-", "X-", "X-", "X-", "X-"}},
        {"HandbrakeKey_0", {"B7", "B1", "B2", "B2", "B1", "B0", "B7", "B4", "B1", "B7", "B4"}},
        {"HandbrakeKey_1", {"", "", "", "", "", "", "", "", "", "", ""}},
        {"BoostKey_0", {"B6", "B0", "B1", "B1", "B0", "B1", "B6", "B5", "B0", "B6", "B5"}},
        {"BoostKey_1", {"", "", "", "", "", "", "", "", "", "", ""}},
        {"RespawnKey_0", {"B0", "B6", "B8", "B8", "B6", "B2", "B2", "B7", "B4", "B2", "B2"}},
        {"ToggleLightsKey_0", {"B2", "B5", "B5", "B5", "B5", "", "B1", "B1", "B6", "B1", ""}},
        {"HornKey_0", {"", "B9", "B11", "B11", "B9", "", "B8", "B2", "", "B8", ""}},
        {"LookBackKey_0", {"B3", "POV-D", "POV-D", "POV-D", "POV-D", "B4", "B3", "B6", "B3", "B3", "B3"}},
        {"ChangeCameraKey_0", {"B5", "POV-U", "POV-U", "POV-U", "POV-U", "", "B10", "B17", "B5", "B10", "B0"}},
        {"CarJumpKey_0", {"B1", "B3", "B3", "B3", "B3", "B3", "B0", "B7", "B7", "B0", "B1"}},
        {"CarUniqueKey_0", {"B1", "B4", "B4", "B4", "B4", "B5", "B0", "B0", "B2", "B0", "B1"}},
        {"PrevTrackKey_0", {"", "POV-L", "POV-L", "POV-L", "POV-L", "", "", "B16", "B8", "", ""}},
        {"NextTrackKey_0", {"", "POV-R", "POV-R", "POV-R", "POV-R", "", "", "B18", "B9", "", ""}},
    };
    // Turns an abbreviation from the table into the host's key name: "B17" gives QVK_JOY_BUTTON17
    // and "X+" gives QVK_JOY_POSX_POS.
    const auto hostKey = [](std::string_view key) -> std::string {
        static const std::map<std::string_view, std::string_view> abbreviations = {
            {"POV-L", "POV_LEFT"}, {"POV-R", "POV_RIGHT"}, {"POV-U", "POV_UP"},   {"POV-D", "POV_DOWN"},
            {"X+", "POSX_POS"},    {"X-", "POSX_NEG"},     {"Y+", "POSY_POS"},    {"Y-", "POSY_NEG"},
            {"Z+", "POSZ_POS"},    {"Z-", "POSZ_NEG"},     {"S+", "SLIDER0_POS"}, {"S-", "SLIDER0_NEG"},
        };
        // The empty text has to be handled first, since looking it up in the map would throw.
        if (key.empty())
            return "";
        if (key.starts_with('B'))
            return "QVK_JOY_BUTTON" + std::string(key.substr(1));
        // An abbreviation that the map doesn't hold throws here, so a slip in the table can't pass
        // as an empty key.
        return "QVK_JOY_" + std::string(abbreviations.at(key));
    };
    using Cells = std::pair<std::string_view, std::string_view>;
    // The keyboard keys that are expected on every configured joystick, whatever its profile. They
    // make nine settings.
    constexpr Cells keyboardMenu[] = {
        {"MenuKeys[0]", "0 RETURN; 1 ENTER"},
        {"MenuKeys[1]", "0 ESCAPE"},
        {"MenuKeys[3]", "0 ESCAPE"},
        {"MenuKeys[5]", "0 LEFT"},
        {"MenuKeys[6]", "0 DOWN"},
        {"MenuKeys[7]", "0 UP"},
        {"MenuKeys[8]", "0 RIGHT"},
        {"MenuKeys[9]", "0 TAB"},
    };
    // The pad's eleven menu settings. They avoid the slots used by the keyboard and by ownKeys:
    // for MenuKeys[0] the keyboard has slots 0 and 1, the pad has 2 and the profile's own button
    // has 3.
    constexpr Cells padMenu[] = {
        {"MenuKeys[0]", "2 XBOX0_A"},
        {"MenuKeys[1]", "3 XBOX0_B"},
        {"MenuKeys[3]", "2 XBOX0_START"},
        {"MenuKeys[5]", "2 XBOX0_LTHUMB_LEFT; 3 XBOX0_DPAD_LEFT"},
        {"MenuKeys[6]", "2 XBOX0_LTHUMB_DOWN; 3 XBOX0_DPAD_DOWN"},
        {"MenuKeys[7]", "2 XBOX0_LTHUMB_UP; 3 XBOX0_DPAD_UP"},
        {"MenuKeys[8]", "2 XBOX0_LTHUMB_RIGHT; 3 XBOX0_DPAD_RIGHT"},
    };
    const auto menuKeys = [](std::string_view instance, std::span<const Cells> cells) {
        Settings settings;
        for (const auto& [action, cell] : cells)
            AddCell(settings, instance, action, cell);
        return settings;
    };

    Testing::TestGame game;
    // Configures an instance and expects exactly the keyboard menu keys, the mark that it is
    // configured and the given keys. The game is shared between calls, so the settings of earlier
    // instances are still there.
    const auto expectProfile = [&](std::string_view component, std::string_view instance, const Settings& keys) {
        Configure(game, std::string(component), instance);
        Settings expected = menuKeys(instance, keyboardMenu);
        expected[std::string(instance) + "_Configured"] = "1";
        // Inserting leaves existing entries as they are. If a profile's key used a keyboard slot,
        // the expected value would stay the keyboard's.
        expected.insert(keys.begin(), keys.end());
        EXPECT_EQ(SettingsOf(game.Host.Settings.GetAll(), instance), expected) << component;
    };
    // The default profile adds nothing of its own to the keyboard menu keys.
    expectProfile("DefaultJoystick", "Unknown", {});
    for (std::size_t profile = 0; profile < std::size(profiles); ++profile) {
        const auto [product, pad] = profiles[profile];
        // Each profile gets its own instance name, because settings left by the profile before
        // would otherwise be compared too.
        const std::string instance = "Pad" + std::string(product);
        Settings keys;
        if (pad != Unwritten) {
            for (auto& [name, key] : menuKeys(instance, padMenu))
                keys[name] = pad == Written ? key : "";
        }
        for (const auto& [setting, cells] : ownKeys) {
            // A "." leaves the setting out of the expected set, while "" is expected to be written
            // with an empty value.
            if (cells[profile] != ".")
                keys[instance + '_' + std::string(setting)] = hostKey(cells[profile]);
        }
        expectProfile("{" + std::string(product) + "-0000-0000-0000-504944564944}", instance, keys);
    }
}

TEST(KeyMaps, EveryBoundKeyIsOneThatTheHostKnows) {
    Testing::TestGame game;
    // A joystick has no settings until it is configured; this one brings button, hat, axis and
    // slider names into the check.
    Configure(game, "{C299046D-0000-0000-0000-504944564944}", "Wheel");
    for (const auto& [name, value] : game.Host.Settings.GetAll()) {
        // Passes over empty bindings and values that are not keys, such as the "1" of
        // Wheel_Configured.
        if (value.starts_with("QVK_")) {
            EXPECT_NO_THROW(game.Host.Input.GetKeyCode(value)) << name;
        }
    }
    EXPECT_EQ(game.Setting("WiiRemote1_ForwardKey_0"), "QVK_WII1_2");
    EXPECT_EQ(CountSettings(game, "WiiRemote1_MenuKeys"), 0);
    // This slot is bound to an empty text, so the count is used to show that it was written at
    // all.
    EXPECT_EQ(CountSettings(game, "N3DS_MenuKeys[9]_0"), 1);
}

TEST(KeyMaps, AJoystickGetsTheProfileThatRanLast) {
    Testing::TestGame game;
    EXPECT_FALSE(game.Game.GetInputEvents().RunComponent("InputDevices/{00000000-0000-0000-0000-504944564944}"));
    // The four instances are checked only after the last one is configured, so a later profile
    // must leave the settings of earlier ones alone.
    Configure(game, "DefaultJoystick", "Unknown");
    Configure(game, "{028E045E-0000-0000-0000-504944564944}", "Blank");
    Configure(game, "{C242046D-0000-0000-0000-504944564944}", "Unwritten");
    Configure(game, "{C299046D-0000-0000-0000-504944564944}", "Wheel");

    // Nine keyboard menu keys and the Configured mark.
    EXPECT_EQ(CountSettings(game, "Unknown_"), 10);
    // The 10 of the default profile, 11 blank pad keys and the 28 rows of ownKeys make 49.
    EXPECT_EQ(CountSettings(game, "Blank_"), 49);
    // The pad's 11 are missing here: 10 + 28 = 38.
    EXPECT_EQ(CountSettings(game, "Unwritten_"), 38);
    EXPECT_EQ(game.Setting("Blank_MenuKeys[0]_2"), "");
    EXPECT_EQ(game.Setting("Wheel_MenuKeys[0]_2"), "QVK_XBOX0_A");
    EXPECT_EQ(game.Setting("Wheel_ChangeCameraKey_0"), "QVK_JOY_BUTTON17");
}

TEST(TiltFilter, SteersAgainstTheTiltBeyondADeadZone) {
    // Tilting one way steers the other way. Two degrees still lie in the dead zone, ten give a
    // small part of the range, and from 27 degrees on the value stays at its limit of -1.
    const std::pair<float, float> steeringByDegrees[] = {{0, 0},         {2, 0},   {10, -0.1752f},
                                                         {-10, 0.1752f}, {27, -1}, {45, -1}};
    // One filter serves all rows, so a reading must not depend on the one before it; any smoothing
    // would show up as a difference.
    TiltFilter filter;
    for (const auto& [degrees, steering] : steeringByDegrees) {
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        // Gives the pull of gravity, 9.8 long, turned by the angle between the Z and X axes.
        EXPECT_NEAR(filter.GetAccelerometerValues(Vector{std::sin(angle), 0, std::cos(angle)} * 9.8f).X, steering,
                    1e-4);
    }
}

TEST(TiltFilter, PitchIsMeasuredFromTheFirstCapture) {
    TiltFilter filter;
    // Nothing has been captured yet, so the pitch comes out as a plain quarter turn, pi / 2.
    EXPECT_NEAR(filter.GetAccelerometerValues(VectorZ).Y, 1.5708, 1e-4);
    filter.UnsetAccelerometerOffset();
    filter.SetAccelerometerOffset();
    // The capture was made after the reading of VectorZ, so the pitch now counts from there and
    // this reading gives -2.
    EXPECT_NEAR(filter.GetAccelerometerValues({0, 1, 1}).Y, -2, 1e-4);
    filter.SetAccelerometerOffset();
    // The second capture has no effect: had it taken the reading of {0, 1, 1}, VectorZ would no
    // longer give 0.
    EXPECT_NEAR(filter.GetAccelerometerValues(VectorZ).Y, 0, 1e-4);
}

} // namespace
} // namespace Korvane
