#pragma once

#include "Host/Interface.h"
#include "Host/Matrix34.h"

namespace Korvane {

/// A shot that circles the followed vehicle. It counts input steps, so slow motion does not slow it.
struct RotatingShot {
    float StartAngle = 0; ///< Radians from straight behind.
    float Distance = 1;   ///< As a share of the chase camera's.
    float Height = 0;
    float TurnsPerSecond = 0;
    int EaseTicks = 0; ///< How long it takes to move in, and to move out again.
    int Ticks = 0;     ///< How long it circles at most. Without `Hold` it also ends with `UnlockFOV`.
    bool Hold = false; ///< Stays on the vehicle afterwards.
};

/// The camera that the scene is seen through. It outlives the scenes, and each new one resets it.
class ViewCamera : public Interface {
public:
    virtual Matrix34 GetMatrix() const = 0;
    /// The vertical field of view, in radians.
    virtual float GetFOV() const = 0;
    /// Holds the field of view, which otherwise follows the speed, until `UnlockFOV`.
    virtual void SetFOV(float radians) = 0;
    virtual void UnlockFOV() = 0;
    virtual void StartRotatingCam(const RotatingShot& shot) = 0;
};

} // namespace Korvane
