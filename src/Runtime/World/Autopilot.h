#pragma once

#include "Runtime/World/Physics/Chassis.h"

namespace Korvane::Runtime {

struct RidingStyle {
    float Lane = 0; ///< To the right of the racing line.
    /// The speed that it is content with. It boosts only to reach one beyond the vehicle's own.
    float CruiseSpeed = 1000;
};

/// What a good rider would do now: aim at the line a little ahead, and go as fast as the coming bends allow.
Controls PlanRide(const Track& track, const VehicleTuning& tuning, const Matrix34& matrix, Vector velocity,
                  RidingStyle style = {});

} // namespace Korvane::Runtime
