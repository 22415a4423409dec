/*
 * Declares a rider that is a member of a scene and rides a WorldVehicle. Thrown tells its two
 * states apart: empty while the rider is seated, and filled while it is a ragdoll.
 */
#pragma once

#include "Host/SettingsService.h"
#include "Runtime/World/Entities/RiderPose.h"
#include "Runtime/World/Entities/WorldVehicle.h"
#include "Runtime/World/Physics/Ragdoll.h"

namespace Korvane::Runtime {

/// A rider. While it is seated its pose is worked out only when someone asks for it.
class WorldRider final : public RiderFigure, public SceneMember {
public:
    WorldRider(const VehicleRef& vehicle, int model, int skin, const SettingsService& settings);

    void SetEntity(const VehicleRef& vehicle) override { Mount = ToWorldVehicle(vehicle); }
    void SetOffsetMatrix(const Matrix34& offset) override;
    Matrix34 GetBoneMatrix(std::string_view bone) const override;

    // Keeps nothing, as PlayAnimation finds the gesture by its name again.
    void LoadAnimation(std::string_view fileName) override { FindGesture(fileName); }
    void PlayAnimation(std::string_view fileName, int count) override;
    void LoadAnimationLocal(std::string_view fileName) override { LoadAnimation(fileName); }
    void PlayAnimationLocal(std::string_view fileName) override { PlayAnimation(fileName, 1); }

    void Launch() override;
    bool IsRagdoll() const override { return Thrown.has_value(); }
    // Seats the rider again. The thrown poses may stay as they are, because nothing reads them
    // until Launch overwrites them.
    void Reset() override { Thrown.reset(); }

    std::string_view GetKindName() const override { return "Character"; }
    void Leave() override;
    void AfterPhysics() override;
    void Show(WorldSnapshot& snapshot, float blend) const override;

private:
    Skeleton GetPose(float blend = 1) const;

    // Held by reference, so the service must outlive the rider.
    const SettingsService& Settings;
    // Shared ownership. The vehicle holds its rider weakly in return, or the two would keep each
    // other alive.
    std::shared_ptr<WorldVehicle> Mount;
    int Model;
    int Skin;
    std::optional<Vector> Seat;
    std::optional<Performance> Playing;
    std::optional<Ragdoll> Thrown;
    Skeleton ThrownPose;
    Skeleton PreviousThrownPose;
};

} // namespace Korvane::Runtime
