#include "Runtime/Input/StandIns.h"

#include "Runtime/Input/KeyNames.h"

namespace Korvane::Runtime {
namespace {

struct StandIn {
    std::string_view Key;
    std::array<std::string_view, 3> PressedBy;
};

struct ConsoleKey {
    Platform Target;
    StandIn Keys;
};

// The Wii remote is held sideways. Escape both goes back and pauses, as it does on Windows.
constexpr ConsoleKey ConsoleKeys[] = {
    {Platform::Wii, {"QVK_WII0_2", {"QVK_RETURN", "QVK_ENTER", "QVK_XBOX0_A"}}},
    {Platform::Wii, {"QVK_WII0_1", {"QVK_ESCAPE", "QVK_XBOX0_B"}}},
    {Platform::Wii, {"QVK_WII0_A", {"QVK_SPACE", "QVK_XBOX0_X"}}},
    {Platform::Wii, {"QVK_WII0_MINUS", {"QVK_ESCAPE", "QVK_XBOX0_START"}}},
    {Platform::Wii, {"QVK_WII0_UP", {"QVK_LEFT", "QVK_XBOX0_DPAD_LEFT"}}},
    {Platform::Wii, {"QVK_WII0_DOWN", {"QVK_RIGHT", "QVK_XBOX0_DPAD_RIGHT"}}},
    {Platform::Wii, {"QVK_WII0_RIGHT", {"QVK_UP", "QVK_XBOX0_DPAD_UP"}}},
    {Platform::Wii, {"QVK_WII0_LEFT", {"QVK_DOWN", "QVK_XBOX0_DPAD_DOWN"}}},
    {Platform::N3DS, {"QVK_N3DS_B", {"QVK_RETURN", "QVK_ENTER", "QVK_XBOX0_A"}}},
    {Platform::N3DS, {"QVK_N3DS_A", {"QVK_ESCAPE", "QVK_XBOX0_B"}}},
    {Platform::N3DS, {"QVK_N3DS_START", {"QVK_ESCAPE", "QVK_XBOX0_START"}}},
    {Platform::N3DS, {"QVK_N3DS_LEFT", {"QVK_LEFT"}}},
    {Platform::N3DS, {"QVK_N3DS_RIGHT", {"QVK_RIGHT"}}},
    {Platform::N3DS, {"QVK_N3DS_UP", {"QVK_UP"}}},
    {Platform::N3DS, {"QVK_N3DS_DOWN", {"QVK_DOWN"}}},
};

/// The race makes the touch screen the player's device, whose key map brakes and boosts by these on-screen buttons.
constexpr StandIn RidingKeys[] = {
    {"QVK_SCREENBUTTON_1", {"QVK_DOWN", "QVK_XBOX0_B"}},
    {"QVK_SCREENBUTTON_2", {"QVK_LCONTROL", "QVK_RCONTROL", "QVK_XBOX0_A"}},
};

constexpr std::string_view HelpKey = "QVK_H";
/// The race HUD's help button.
constexpr std::string_view HelpButton = "IngameButtonAreaRight";

bool TakesRidingKeys(Platform target) {
    return target == Platform::Win32 || target == Platform::Android || target == Platform::IOS;
}

const std::vector<KeyCode> None;

const std::vector<KeyCode>& Find(const std::map<KeyCode, std::vector<KeyCode>>& keys, KeyCode key) {
    const auto found = keys.find(key);
    return found == keys.end() ? None : found->second;
}

} // namespace

StandIns::StandIns(Platform target) : HostRides(!TakesRidingKeys(target)) {
    const auto add = [this](const StandIn& standIn) {
        const KeyCode key = KeyNamed(standIn.Key);
        for (const std::string_view presser : standIn.PressedBy) {
            if (presser.empty())
                continue;
            StoodInFor[KeyNamed(presser)].push_back(key);
            Pressers[key].push_back(KeyNamed(presser));
        }
    };
    for (const auto& [console, keys] : ConsoleKeys)
        if (console == target)
            add(keys);
    if (HostRides)
        for (const StandIn& keys : RidingKeys)
            add(keys);
    // Elsewhere a click on a screen with nothing to click proceeds, as the title says. The Wii's game takes none.
    if (target == Platform::Wii)
        BareClick = KeyNamed("QVK_WII0_2");
}

const std::vector<KeyCode>& StandIns::GetStoodInFor(KeyCode key) const {
    return Find(StoodInFor, key);
}

const std::vector<KeyCode>& StandIns::GetPressers(KeyCode key) const {
    return Find(Pressers, key);
}

std::optional<std::string_view> StandIns::GetTapped(KeyCode key) const {
    if (HostRides && key == KeyNamed(HelpKey))
        return HelpButton;
    return std::nullopt;
}

} // namespace Korvane::Runtime
