#pragma once

#include "Desktop/World/Meshes/Model.h"
#include "Runtime/World/WorldSnapshot.h"

namespace Korvane::Desktop {

struct PlacedPart {
    const Mesh* Shape;
    Matrix34 Matrix;
};

/// Something that moves, as its parts stand at this moment. Good for as long as the `Figures` that made it.
using Figure = std::vector<PlacedPart>;

/// Puts vehicles, riders and props together from their models, each of which is read once.
class Figures {
public:
    explicit Figures(const FileSystem& files) : Files(files) {}

    Figure Assemble(const Runtime::VehicleView& vehicle, Detail detail);
    Figure Assemble(const Runtime::RiderView& rider, Detail detail);
    /// The track is null in a menu scene.
    Figure Assemble(const Runtime::MeshView& prop, const Runtime::Track* track, Detail detail);

private:
    const Model& Load(const std::string& name, const ModelOptions& options);

    const FileSystem& Files;
    std::map<std::tuple<std::string, int, Detail>, Model> Models;
};

} // namespace Korvane::Desktop
