#pragma once

#include "Runtime/World/WorldSnapshot.h"

namespace Korvane::Desktop {

/// How one vehicle's engine is heard.
struct EngineNote {
    int Vehicle = 0;
    Runtime::VehicleKind Kind = Runtime::VehicleKind::Bike;
    float Pitch = 1; ///< The speed at which its loop plays.
    float Left = 0;
    float Right = 0;
};

/// The engines that the camera can hear, at the given volume.
std::vector<EngineNote> ListenToEngines(const Runtime::WorldSnapshot& world, float volume);

} // namespace Korvane::Desktop
