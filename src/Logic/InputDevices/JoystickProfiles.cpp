/*
 * Registers a component for each profile in a table, and writes the chosen profile's keys into the
 * host's settings. Running a component only records its profile in `LastRun`; nothing is written
 * until `ConfigureDevice` supplies the instance id. The map is then built in layers: keyboard menu
 * keys, pad menu keys, shared keys and the profile's own keys.
 */
#include "Logic/InputDevices/JoystickProfiles.h"

#include "Logic/Engine/Core.h"
#include "Logic/InputDevices/JoystickKeys.h"

namespace Korvane {

/// What a profile does with the pad's menu keys.
enum class PadMenu { Bound, Blank, Unwritten };

// One row of the table below. A row with empty `OwnKeys` goes without `SharedKeys` too, so
// "DefaultJoystick" writes just the configured mark and the keyboard menu keys.
struct JoystickProfile {
    std::string_view Name;
    PadMenu Pad;
    DeviceKeyMap OwnKeys;
};

namespace {

using namespace JoystickKeys;

// A product GUID begins with the USB product id and then the vendor id.
constexpr JoystickProfile Profiles[] = {
    {"DefaultJoystick", PadMenu::Unwritten, {}},
    {"{005F06D6-0000-0000-0000-504944564944}", PadMenu::Bound, RaceMaster005FKeys},
    {"{028E045E-0000-0000-0000-504944564944}", PadMenu::Blank, XboxPadKeys},
    {"{C216046D-0000-0000-0000-504944564944}", PadMenu::Bound, DualActionKeys},
    {"{C218046D-0000-0000-0000-504944564944}", PadMenu::Bound, DualActionKeys},
    {"{C242046D-0000-0000-0000-504944564944}", PadMenu::Unwritten, XboxPadKeys},
    {"{C293046D-0000-0000-0000-504944564944}", PadMenu::Bound, WingManKeys},
    {"{C294046D-0000-0000-0000-504944564944}", PadMenu::Bound, DrivingForceKeys},
    {"{C299046D-0000-0000-0000-504944564944}", PadMenu::Bound, G25Keys},
    {"{CA03046D-0000-0000-0000-504944564944}", PadMenu::Bound, MomoKeys},
    {"{CA04046D-0000-0000-0000-504944564944}", PadMenu::Bound, RacingWheelKeys},
    {"{FF0406A3-0000-0000-0000-504944564944}", PadMenu::Bound, RaceMasterFF04Keys},
};

} // namespace

// The callbacks capture `this`, so the object must outlive them and stay at its address. The
// captured profile lies in a static table and remains valid.
JoystickProfiles::JoystickProfiles(Core& engine) : Engine(engine) {
    for (const JoystickProfile& profile : Profiles)
        Engine.Components.Define("InputDevices/" + std::string(profile.Name), [this, &profile] { LastRun = &profile; });
}

// Does nothing before a first profile has run. `LastRun` is not cleared afterwards, so a further
// call without a new component run writes the same profile again.
void JoystickProfiles::ConfigureDevice(std::string_view instanceID) const {
    if (!LastRun)
        return;
    SettingsService& settings = Engine.Host.Settings;
    settings.Var(std::string(instanceID) + "_Configured", "1");
    WriteKeyMap(settings, instanceID, KeyboardMenuKeys);

    if (LastRun->Pad != PadMenu::Unwritten) {
        // `Blank` writes an empty key for each pad action, whereas `Unwritten` skips the loop and
        // leaves those settings untouched.
        for (const auto& [action, slot, key] : PadMenuKeys)
            WriteBinding(settings, instanceID, {action, slot, LastRun->Pad == PadMenu::Bound ? key : ""});
    }
    if (!LastRun->OwnKeys.empty()) {
        WriteKeyMap(settings, instanceID, SharedKeys);
        WriteKeyMap(settings, instanceID, LastRun->OwnKeys);
    }
}

} // namespace Korvane
