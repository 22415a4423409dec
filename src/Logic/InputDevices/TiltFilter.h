#pragma once

#include "Host/Vector.h"

#include <optional>

namespace Korvane {

/// Turns the way the device is held into steering and pitch.
class TiltFilter {
public:
    /// X is the steering, from -1 to 1; Y the pitch, less the offset if one is held.
    Vector GetAccelerometerValues(Vector acceleration);

    /// Measures the pitch from the present one, unless an offset is held already.
    void SetAccelerometerOffset();
    void UnsetAccelerometerOffset() { AccelerometerOffset.reset(); }

private:
    float AccelerometerValue = 0;
    std::optional<float> AccelerometerOffset = 0;
};

} // namespace Korvane
