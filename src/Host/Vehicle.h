#pragma once

#include "Host/Entity.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Korvane {

class RiderFigure;
class Vehicle;
using RiderFigureRef = std::shared_ptr<RiderFigure>;
using VehicleRef = std::shared_ptr<Vehicle>;

/// Who rides something from another machine; none for whatever is ridden on this one.
using RemoteID = std::optional<std::uint64_t>;

class VehicleMesh : public Interface {
public:
    /// A named point in the vehicle's own frame: "DRIVER" or "DRIVERA". Throws `HostError` for any other.
    virtual Vector GetHelperPos(std::string_view name) const = 0;
};

/// A motorbike or a quad. It stands until it is enabled or a driver moves it. Speeds are in units a second.
class Vehicle : public Entity {
public:
    virtual Matrix34 GetMatrix() const = 0;
    /// Puts the vehicle there, at rest. The origin is on the ground, between the wheels.
    virtual void SetMatrix(const Matrix34& matrix) = 0;
    Vector GetPos() const { return GetMatrix().GetTranslation(); }
    virtual void SetVelocity(Vector velocity) = 0;
    virtual float GetSpeed() const = 0;
    /// The speed along the vehicle's own length, positive forwards.
    virtual float GetLocalSpeed() const = 0;
    /// Whether the wheel is off the ground. Wheel 0 is at the front and wheel 1 at the rear.
    virtual bool IsWheelLoose(int wheel) const = 0;
    virtual const VehicleMesh& GetMesh() const = 0;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void EnableInput() = 0;
    virtual void DisableInput() = 0;
    /// Removes the driver. A vehicle that it has set moving goes on under the riding commands.
    virtual void KillDriver() = 0;

    // The riding commands. Each holds until it is given again.
    virtual int GetBestGear() const = 0;
    virtual void ChangeGear(int gear) = 0;
    /// From 0 to 1.
    virtual void Accelerate(float amount) = 0;
    /// From 0 to 0.5, which is the full brake.
    virtual void Brake(float amount) = 0;
    /// From -1 (left) to 1 (right).
    virtual void Steer(float value) = 0;
    virtual void StartTimedBoost(double seconds) = 0;

    /// Hands a ghost over to physics, so that it tumbles; `DisablePhysics` gives it back to its run.
    virtual void EnablePhysics() = 0;
    virtual void DisablePhysics() = 0;
    /// How quickly a tumbling vehicle stops sliding and spinning.
    virtual void SetFriction(float friction) = 0;
    virtual void SetAngularFriction(float friction) = 0;
    /// Pushes during the next physics step.
    virtual void AddForce(Vector force) = 0;
    /// Puts the vehicle back on the track, facing forward. This is not reported through `Respawned`.
    virtual void Respawn() = 0;
    /// In god mode no crash is reported as a fall.
    virtual void EnableGod() = 0;
    virtual void DisableGod() = 0;

    /// Whether it bumps into other vehicles; it does at first.
    virtual void EnableCollision() = 0;
    virtual void DisableCollision() = 0;
    /// Receives each vehicle that this one bumps into. An empty callback removes it.
    virtual void SetCollisionCallback(std::function<void(const VehicleRef&)> callback) = 0;

    /// Of the engine's sound, from 0 to 1.
    virtual float GetVolume() const = 0;
    virtual void SetVolume(float volume) = 0;

    virtual void SetCharacter(const RiderFigureRef& figure) = 0;
    virtual int GetCharacterCount() const = 0;
    /// Null when there is no such rider.
    virtual RiderFigureRef GetCharacter(int index) const = 0;
    virtual RemoteID GetRemoteID() const { return std::nullopt; }

    // What only a ghost does.
    /// The first file is the lap from the grid, the second a flying lap that repeats. A damaged file gives false
    /// and a console line.
    virtual bool LoadReplay(std::string_view /*fileName*/) { return false; }
    virtual void SetSpeedMult(float /*factor*/) {}
};

/// The rider on a vehicle.
class RiderFigure : public Entity {
public:
    /// Moves it onto another vehicle.
    virtual void SetEntity(const VehicleRef& vehicle) = 0;
    /// Where it sits on the vehicle, in units of the setting "CharacterScale". At first it sits on the seat.
    virtual void SetOffsetMatrix(const Matrix34& offset) = 0;
    /// In the world. Throws `HostError` for an unknown bone.
    virtual Matrix34 GetBoneMatrix(std::string_view bone) const = 0;
    virtual void DisableVisTest() {}
    virtual RemoteID GetRemoteID() const { return std::nullopt; }

    /// Throws `HostError` for an unknown animation.
    virtual void LoadAnimation(std::string_view fileName) = 0;
    /// Plays it so many times; -1 loops.
    virtual void PlayAnimation(std::string_view fileName, int count) = 0;
    // The same for a file in the rider's own folder, played once.
    virtual void LoadAnimationLocal(std::string_view fileName) = 0;
    virtual void PlayAnimationLocal(std::string_view fileName) = 0;

    /// Throws the rider off. Its vehicle tumbles until it is respawned.
    virtual void Launch() = 0;
    virtual bool IsRagdoll() const = 0;
    /// Seats the rider again.
    virtual void Reset() = 0;
};

} // namespace Korvane
