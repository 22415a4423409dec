#pragma once

#include "Runtime/World/Entities/WorldVehicle.h"
#include "Runtime/World/GhostRun.h"
#include "Runtime/World/WorldServices.h"

namespace Korvane::Runtime {

/// A vehicle that plays recorded runs from the moment it is enabled. Until then it stands where it is put.
class GhostVehicle final : public WorldVehicle {
public:
    GhostVehicle(VehicleIdentity identity, const WorldServices& services);

    bool LoadReplay(std::string_view fileName) override;
    void SetSpeedMult(float factor) override;
    void EnablePhysics() override { Topple(); }
    void DisablePhysics() override;
    void Respawn() override;

    bool IsGhost() const override { return true; }
    void Sidestep(float distance) override;

private:
    /// A moment of the playback.
    struct Cue {
        std::size_t Run = 0;
        float Time = 0;
    };

    void Move() override;
    Cue Later(Cue cue, float seconds) const;
    Matrix34 MatrixAt(Cue cue) const { return Runs[cue.Run].MatrixAt(cue.Time); }

    const FileSystem& Files;
    ConsoleService& Console;
    std::vector<GhostRun> Runs;
    Cue Playhead;
    float SpeedMult = 1;
    float Momentum = 1; ///< Below 1 while it gathers speed after a crash.
    float Aside = 0;    ///< To the right of its run, having given way.
};

} // namespace Korvane::Runtime
