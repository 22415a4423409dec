/*
 * Declares a detection box that either rides on a mesh or stands at a matrix of its own, with an
 * offset applied to both. It reports nothing until it is enabled and its groups select detection
 * of vehicles.
 */
#pragma once

#include "Host/DetectionBox.h"
#include "Runtime/World/Entities/Props.h"

#include <set>

namespace Korvane::Runtime {

class WorldVehicle;

class WorldBox final : public DetectionBox, public SceneMember {
public:
    // The cast is unchecked, so the mesh has to be a WorldMesh. The box shares ownership of it,
    // and passing null puts it back on its own matrix.
    void SetEntity(const MeshRef& mesh) override { Carrier = std::static_pointer_cast<WorldMesh>(mesh); }
    void SetMatrix(const Matrix34& matrix) override { Matrix = matrix; }
    void SetOffsetMatrix(const Matrix34& offset) override { Offset = offset; }
    void SetExtents(Vector extents) override { Extents = extents; }
    void SetType(std::uint32_t groups) override { Type = groups; }
    void SetCollision(std::uint32_t groups) override { Collision = groups; }
    void SetCollisionCallback(std::function<bool(const VehicleRef&)> callback) override;
    void SetContactCallback(std::function<std::vector<Contact>()> callback) override;
    void Enable() override { Enabled = true; }
    void Disable() override;
    void Destroy() override { Leave(); }

    std::string_view GetKindName() const override { return "BoxGeometry"; }
    void Leave() override;
    void Observe() override;

private:
    bool IsWatching() const;
    bool Touches(const WorldVehicle& vehicle, const Matrix34& box) const;
    void Report(const VehicleRef& vehicle) const;

    std::shared_ptr<WorldMesh> Carrier;
    Matrix34 Matrix;
    Matrix34 Offset;
    // Measured from the centre, so half of the full size, before any scale in the matrix.
    Vector Extents;
    std::uint32_t Type = 0;
    std::uint32_t Collision = 0;
    bool Enabled = false;
    std::function<bool(const VehicleRef&)> Entered;
    std::function<std::vector<Contact>()> Contacts;
    // IDs of the vehicles that touched the box when last observed.
    std::set<int> Inside;
};

} // namespace Korvane::Runtime
