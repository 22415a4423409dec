#pragma once

#include "Host/Vehicle.h"
#include "Runtime/World/Entities/VehicleLook.h"
#include "Runtime/World/LapTracker.h"
#include "Runtime/World/Physics/Chassis.h"
#include "Runtime/World/Physics/Wreck.h"
#include "Runtime/World/SceneMember.h"
#include "Runtime/World/WorldServices.h"

#include <optional>

namespace Korvane::Runtime {

struct VehicleIdentity {
    int ID = 0;
    std::shared_ptr<const VehicleDefinition> Definition;
    int Skin = 0;

    VehicleView Show(const VehicleLook& look) const;
};

/// Who has taken charge of a vehicle.
struct DriverSeat {
    bool Autopilot = false;
    bool Enabled = false;
    /// The player's key map, which brakes and boosts beside the game's commands where the game leaves that to the host.
    ActionPressure PressAction;
};

/// What ridden vehicles and ghosts share: their switches, their look, and tumbling after a crash.
class WorldVehicle : public Vehicle, public SceneMember, private VehicleMesh {
public:
    explicit WorldVehicle(VehicleIdentity identity) : Identity(std::move(identity)) {}

    Matrix34 GetMatrix() const override { return Look.Matrix; }
    void SetMatrix(const Matrix34& matrix) override { Place(matrix, VectorZero); }
    void SetVelocity(Vector velocity) override;
    float GetSpeed() const override { return Velocity.Length(); }
    float GetLocalSpeed() const override { return -Velocity.Dot(Look.Matrix.Direction); }
    bool IsWheelLoose(int wheel) const override { return Look.IsWheelLoose(wheel); }
    const VehicleMesh& GetMesh() const override { return *this; }

    void Enable() override { Enabled = true; }
    void Disable() override;
    void EnableInput() override { InputEnabled = true; }
    void DisableInput() override { InputEnabled = false; }
    void KillDriver() override;

    int GetBestGear() const override;
    /// The gearbox is automatic.
    void ChangeGear(int) override {}
    void Accelerate(float amount) override;
    void Brake(float amount) override;
    void Steer(float value) override;
    void StartTimedBoost(double seconds) override;

    void EnablePhysics() override {}
    void DisablePhysics() override {}
    void SetFriction(float friction) override { Friction = friction; }
    void SetAngularFriction(float friction) override { AngularFriction = friction; }
    void AddForce(Vector force) override { Force += force; }
    void EnableGod() override { God = true; }
    void DisableGod() override { God = false; }

    void EnableCollision() override { Colliding = true; }
    void DisableCollision() override { Colliding = false; }
    void SetCollisionCallback(std::function<void(const VehicleRef&)> callback) override;

    float GetVolume() const override { return Volume; }
    void SetVolume(float volume) override { Volume = volume; }

    void SetCharacter(const RiderFigureRef& figure) override { Rider = figure; }
    int GetCharacterCount() const override { return Rider.expired() ? 0 : 1; }
    RiderFigureRef GetCharacter(int index) const override { return index == 0 ? Rider.lock() : nullptr; }

    std::string_view GetKindName() const override { return Identity.Definition->ID; }
    void Leave() override;
    void BeforePhysics() final;
    void AfterPhysics() final;
    void Show(WorldSnapshot& snapshot, float blend) const override;

    const VehicleDefinition& GetDefinition() const { return *Identity.Definition; }
    Vector GetVelocity() const { return Velocity; }
    VehicleLook GetLook(float blend = 1) const { return Blend(PreviousLook, Look, blend); }
    /// Whether the game has let it go, which a driver alone does not do.
    bool IsEnabled() const { return Enabled; }
    bool IsTumbling() const { return Tumbling.has_value(); }
    bool IsSolid() const { return Colliding && !Tumbling; }
    virtual bool IsGhost() const = 0;
    /// It has power on and is getting nowhere.
    bool IsStuck() const;
    /// Whether it has run into something at speed during the last step.
    bool HasCrashed() const { return Crashed && !God; }

    void SetDriver(std::shared_ptr<const DriverSeat> driver) { Pilot = std::move(driver); }
    /// Tumbles until it is respawned.
    virtual void Topple();
    /// Gives way to another vehicle, by a distance to its own right.
    virtual void Sidestep(float distance) = 0;
    void ReportBump(const VehicleRef& other) const;

    const VehicleIdentity Identity;
    /// The referee's, from the start of the race on.
    std::optional<LapTracker> Progress;

protected:
    /// Ends any tumbling. The move is not drawn as a movement.
    virtual void Place(const Matrix34& matrix, Vector velocity);
    /// Before and after the world's step, unless it is tumbling.
    virtual void Drive() {}
    virtual void Move() = 0;
    void MoveTo(const Matrix34& matrix, Vector velocity);

    bool Enabled = false;
    bool InputEnabled = false;
    std::shared_ptr<const DriverSeat> Pilot;
    Controls Commands; ///< What the game asks for.
    Controls Applied;  ///< What the engine is heard and seen to do.
    bool Crashed = false;

private:
    Vector GetHelperPos(std::string_view name) const override;

    VehicleLook Look;
    VehicleLook PreviousLook;
    Vector Velocity;
    Vector Force;
    std::optional<Wreck> Tumbling;
    float Friction = 400;
    float AngularFriction = 2000;
    double BoostLeft = 0;
    float Volume = 1;
    bool God = false;
    bool Colliding = true;
    std::function<void(const VehicleRef&)> Bumped;
    std::weak_ptr<RiderFigure> Rider;
};

/// The vehicle behind a handle that the world gave out. Throws `HostError` for a null one.
std::shared_ptr<WorldVehicle> ToWorldVehicle(const VehicleRef& vehicle);

} // namespace Korvane::Runtime
