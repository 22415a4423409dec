#pragma once

#include "Logic/Engine/Core.h"
#include "Logic/Missions/RacePlayer.h"

// What several parts of a race do to a rider.

namespace Korvane {

/// Puts the rider's figure on a point of its vehicle's mesh.
void SeatRider(Core& engine, RacePlayer& rider, std::string_view helperName);
/// Throws the rider off and sends its vehicle tumbling.
void ThrowOff(Core& engine, RacePlayer& rider);
/// Adds the driver to the scene and makes it the vehicle's, without enabling it.
void SetDriver(Core& engine, RacePlayer& rider, DriverRef driver);
/// Lets the host ride on from here.
void HandToAutopilot(Core& engine, RacePlayer& rider);

} // namespace Korvane
