#pragma once

#include "Host/Interface.h"
#include "Host/Matrix34.h"

namespace Korvane {

/// A shot that circles the followed vehicle. Its ticks are 120 to a second, whatever the time scale.
struct RotatingShot {
    float StartAngle = 0; ///< Radians from straight behind.
    float Distance = 1;   ///< As a share of the chase camera's.
    float Height = 0;
    float TurnsPerSecond = 0;
    int EaseTicks = 0; ///< How long it takes to move in, and to move out again.
    int Ticks = 0;     ///< How long the whole shot takes.
    bool Hold = false; ///< Stays where it ends, in place of moving out.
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
