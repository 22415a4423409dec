/*
 * Tapes the matrix of a vehicle while it is in a scene, and writes the tape to a file as a ghost
 * run when asked.
 */
#pragma once

#include "Host/Vehicle.h"
#include "Runtime/World/GhostRun.h"
#include "Runtime/World/SceneMember.h"
#include "Runtime/World/WorldServices.h"

namespace Korvane::Runtime {

class WorldRecorder final : public Recorder, public SceneMember {
public:
    WorldRecorder(VehicleRef vehicle, WorldServices services)
        : Recorded(std::move(vehicle)), Services(std::move(services)) {}

    bool Save(std::string_view fileName) override {
        // Cut ends the run whether or not the write then succeeds, so the next save starts from
        // here. Fewer than two recorded matrices give no run, which counts as a failure.
        const auto run = Tape.Cut();
        if (run && Services.WriteFile(fileName, run->Encode()))
            return true;
        Services.Console.Print("^1Could not save the ghost " + std::string(fileName));
        return false;
    }

    std::string_view GetKindName() const override { return "Recorder"; }
    void Enter(Scene& scene) override {
        SceneMember::Enter(scene);
        // Makes the place at entry the first matrix on the tape.
        Observe();
    }
    void Observe() override { Tape.Record(Recorded->GetMatrix()); }

private:
    VehicleRef Recorded;
    WorldServices Services;
    GhostTape Tape;
};

} // namespace Korvane::Runtime
