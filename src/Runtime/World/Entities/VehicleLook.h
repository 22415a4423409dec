#pragma once

#include "Runtime/World/WorldSnapshot.h"

namespace Korvane::Runtime {

/// How a vehicle and its rider carry themselves. It follows from the motion and has no effect on it.
struct VehicleLook {
    Matrix34 Matrix;
    float Lean = 0; ///< Radians to the right.
    float SteerAngle = 0;
    float WheelAngle = 0;
    std::array<float, 2> Clearances{}; ///< How far the ground lies below the front and the rear wheel at rest.
    float Slide = 0;
    float Crouch = 0; ///< From -1, standing on the pegs, to 1, flat on the tank.

    bool IsWheelLoose(int wheel) const;
    Matrix34 GetBody() const;
    /// The look one step later.
    VehicleLook Next(const VehicleDefinition& vehicle, const Matrix34& matrix, Vector velocity) const;
    /// The geometry of the view.
    VehicleView ToView(const VehicleShape& shape) const;
};

VehicleLook Blend(const VehicleLook& from, const VehicleLook& to, float share);

} // namespace Korvane::Runtime
