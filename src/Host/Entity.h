#pragma once

#include "Host/Interface.h"
#include "Host/Matrix34.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Korvane {

/// Something that takes part in a scene from `AddEntity` on. Once it is destroyed or its scene is gone, its
/// operations change nothing and its queries give their last answers.
class Entity : public Interface {};
using EntityRef = std::shared_ptr<Entity>;

/// A model that stands where it is put.
class Mesh : public Entity {
public:
    virtual void Update(const Matrix34& matrix, Vector velocity, Vector angularVelocity) = 0;
    virtual void ShowObject(std::string_view name) = 0;
    virtual void HideObject(std::string_view name) = 0;
    /// The middle and the half sizes of the model, before any scaling by its matrix.
    virtual Vector GetCenter() const = 0;
    virtual Vector GetExtents() const = 0;
    /// The callback runs whenever the model is handed over for drawing.
    virtual void SetRenderCallback(std::function<void()> callback) = 0;
    virtual void Destroy() = 0;
};
using MeshRef = std::shared_ptr<Mesh>;

class EffectSystem : public Entity {
public:
    virtual void SetMatrix(const Matrix34& matrix) = 0;
};
using EffectRef = std::shared_ptr<EffectSystem>;

/// Rides a vehicle. While it is enabled, the vehicle's riding commands are ignored.
class Driver : public Entity {
public:
    /// Makes this the vehicle's driver, in place of any other.
    virtual void Init() = 0;
    virtual void Enable() = 0;
};
using DriverRef = std::shared_ptr<Driver>;

/// Records the run of a vehicle as a ghost.
class Recorder : public Entity {
public:
    /// Writes what was ridden since the last save. False, with a console line, when it could not.
    virtual bool Save(std::string_view fileName) = 0;
};
using RecorderRef = std::shared_ptr<Recorder>;

} // namespace Korvane
