/*
 * Translates key names into numeric codes and lists the names. Compact runs of consecutive codes
 * are expanded into one sorted table on the first call that needs it, and later lookups and
 * listings read that same table. `FindKey` does the search, while `KeyNamed` turns a miss into an
 * exception.
 */
#include "Runtime/Input/KeyNames.h"

#include "Host/HostError.h"

#include <map>
#include <sstream>

namespace Korvane::Runtime {
namespace {

/// Keys whose codes follow each other.
struct KeyRun {
    int FirstCode;
    // Goes between "QVK_" and each name: "XBOX0_DPAD_" with "UP" makes "QVK_XBOX0_DPAD_UP".
    std::string_view Prefix;
    std::string_view Names;
};

constexpr std::string_view WiiRemote = "1 2 A B PLUS MINUS HOME UP DOWN LEFT RIGHT ACCLEFT ACCRIGHT";
constexpr std::string_view SixenseUnit =
    "1 2 3 4 START TRIGGER BUMPER JOYSTICK THUMB_LEFT THUMB_RIGHT THUMB_UP THUMB_DOWN";

// A name's place in its run sets its code: in the first run ESCAPE is 1, TAB 15 and Q 16.
// Inserting or dropping a name shifts the codes of all that follow it in the run, so a gap needs a
// new run: PAGEUP ends one at 201 and LEFT starts the next at 203.
constexpr KeyRun KeyRuns[] = {
    {1, "", "ESCAPE 1 2 3 4 5 6 7 8 9 0 MINUS EQUALS BACKSPACE TAB Q W E R T Y U I O P LBRACKET RBRACKET RETURN"},
    {29, "", "LCONTROL A S D F G H J K L SEMICOLON APOSTROPHE GRAVE LSHIFT BACKSLASH Z X C V B N M COMMA PERIOD"},
    {53, "", "SLASH RSHIFT MULTIPLY LALT SPACE CAPSLOCK F1 F2 F3 F4 F5 F6 F7 F8 F9 F10"},
    {144, "", "PREVTRACK"},
    {153, "", "NEXTTRACK"},
    {156, "", "ENTER RCONTROL"},
    {184, "", "RALT"},
    {199, "", "HOME UP PAGEUP"},
    {203, "", "LEFT"},
    {205, "", "RIGHT"},
    {207, "", "END DOWN PAGEDOWN INSERT DELETE"},
    {1000, "", "MOUSE0 MOUSE1 TOUCH_BACK"},
    {1100, "SCREENBUTTON_", "0 1 2 3 4 5 6 7 8"},
    {1200, "ACCELEROMETER_", "LEFT RIGHT UP DOWN"},
    {1300, "ANDROID_ACCELEROMETER_", "LEFT RIGHT"},
    {2000, "XBOX0_", "A B X Y BACK START LEFT_THUMB RIGHT_THUMB LEFT_SHOULDER RIGHT_SHOULDER LEFTTRIGGER RIGHTTRIGGER"},
    {2100, "XBOX0_DPAD_", "LEFT RIGHT UP DOWN"},
    {2200, "XBOX0_LTHUMB_", "LEFT RIGHT UP DOWN"},
    {2300, "XBOX0_RTHUMB_", "LEFT RIGHT UP DOWN"},
    {3000, "WII0_", WiiRemote},
    {3100, "WII1_", WiiRemote},
    {3200, "WII2_", WiiRemote},
    {3300, "WII3_", WiiRemote},
    {4000, "N3DS_", "A B X Y L R START SELECT UP DOWN LEFT RIGHT THUMB_LEFT THUMB_RIGHT"},
    {5000, "SIXENSEL_", SixenseUnit},
    {5100, "SIXENSER_", SixenseUnit},
    {5200, "SIXENSE_ROTATION_", "LEFT RIGHT"},
    {100000, "JOY_BUTTON", "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19"},
    {200000, "JOY_", "POSX_POS POSX_NEG POSY_POS POSY_NEG POSZ_POS POSZ_NEG SLIDER0_POS SLIDER0_NEG"},
    {200008, "JOY_POV_", "LEFT RIGHT UP DOWN"},
};

using KeyTable = std::map<std::string, KeyCode, std::less<>>;

KeyTable BuildKeyTable() {
    KeyTable table;
    // The binding holds a copy of the run, so `code++` can count up although the runs are
    // constant.
    for (auto [code, prefix, names] : KeyRuns) {
        std::istringstream words{std::string(names)};
        for (std::string name; words >> name;)
            table.emplace("QVK_" + std::string(prefix) + name, KeyCode{code++});
    }
    return table;
}

const KeyTable& GetKeyTable() {
    static const KeyTable table = BuildKeyTable();
    return table;
}

} // namespace

KeyCode KeyNamed(std::string_view name) {
    if (const auto key = FindKey(name))
        return *key;
    throw HostError("unknown key '" + std::string(name) + "'");
}

std::optional<KeyCode> FindKey(std::string_view name) {
    // The transparent `std::less<>` of the table lets it be searched by a `string_view` without
    // building a string.
    const auto key = GetKeyTable().find(name);
    return key == GetKeyTable().end() ? std::nullopt : std::optional(key->second);
}

std::vector<std::string> ListKeyNames() {
    std::vector<std::string> names;
    for (const auto& [name, code] : GetKeyTable())
        names.push_back(name);
    return names;
}

} // namespace Korvane::Runtime
