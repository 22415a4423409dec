#pragma once

#include <string_view>

namespace Korvane {

class Core;
struct JoystickProfile;

/// The key maps of known joysticks and wheels. The host runs the component named after a device's product GUID,
/// or "InputDevices/DefaultJoystick", and then calls `ConfigureDevice`.
class JoystickProfiles {
public:
    explicit JoystickProfiles(Core& engine);

    /// Writes the map of the profile that ran last under the device's instance id.
    void ConfigureDevice(std::string_view instanceID) const;

private:
    Core& Engine;
    const JoystickProfile* LastRun = nullptr;
};

} // namespace Korvane
