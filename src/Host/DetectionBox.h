#pragma once

#include "Host/Entity.h"
#include "Host/Vehicle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Korvane {

/// Bits that say what a volume is and what it collides with.
enum CollisionGroup : std::uint32_t {
    QVGF_WORLD = 1,
    QVGF_STATIC = 2,
    QVGF_REAL = 4,
    QVGF_DECO = 8,
    QVGF_DETECTION = 16,
    QVGF_WEAPON = 32,
    QVGF_EXPLOSION = 64,
    QVGF_BULLET = 128,
    QVGF_PROJECTILE = 255, ///< Every group above.
    QVGF_CAR = 512,
    QVGF_CHARACTER = 1024,
    QVGF_TRAFFICCAR = 2048,
    QVGF_PED = 4096,
    QVGF_SCARY = 8192,
    QVGF_THREAT = 16384,
    QVGF_CHOPPER = 32768,
    QVGF_TARGET = 65536,
    QVGF_BONE = 131072,
    QVGF_CARWHEEL = 262144,
    QVGF_CARPART = 524288,
    QVGF_CAMERA = 1048576,
    QVGF_DUMMY = 2097152,
};

/// A push that a volume gives to what touches it.
struct Contact {
    Vector Force;
};

/// A box that reports the vehicles entering it, from `AddGeometry` on. It is disabled at first.
class DetectionBox : public Interface {
public:
    /// The box follows this model in place of its own matrix.
    virtual void SetEntity(const MeshRef& mesh) = 0;
    virtual void SetMatrix(const Matrix34& matrix) = 0;
    virtual void SetOffsetMatrix(const Matrix34& offset) = 0;
    /// Half sizes, which the matrix scales.
    virtual void SetExtents(Vector extents) = 0;
    /// Vehicles are reported when the type has `QVGF_DETECTION` and the collision has `QVGF_CAR`.
    virtual void SetType(std::uint32_t groups) = 0;
    virtual void SetCollision(std::uint32_t groups) = 0;

    /// Called once for each entry. When it gives true, the contact callback is asked how to push the vehicle.
    virtual void SetCollisionCallback(std::function<bool(const VehicleRef&)> callback) = 0;
    virtual void SetContactCallback(std::function<std::vector<Contact>()> callback) = 0;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
    /// No callback runs afterwards.
    virtual void Destroy() = 0;
};
using DetectionBoxRef = std::shared_ptr<DetectionBox>;

} // namespace Korvane
