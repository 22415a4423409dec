#pragma once

#include "Desktop/World/Meshes/Model.h"
#include "Desktop/World/Scene/Look.h"
#include "Desktop/World/Scene/Patch.h"

namespace Korvane::Desktop {

/// Builds what stands beside a track from the models of its theme.
class Props {
public:
    Props(const FileSystem& files, const Runtime::Track& track, const Look& look);

    LitMesh Build(const Patch& patch, Detail detail) const;
    /// Draped over the ground. The triangles overlap; those that face down can be left out.
    LitMesh BuildShadows(const Patch& patch) const;

private:
    struct Placed {
        std::string Part;
        Matrix34 Matrix;
        float Tone = 1;
    };

    /// The things that are large enough to be seen from afar and to throw a shadow.
    std::vector<Placed> ListLandmarks(const Patch& patch) const;
    std::vector<Placed> ListRoadside(const Patch& patch) const;
    void AddStartLine(LitMesh& target) const;

    const Runtime::Track& Circuit;
    const Look& Style;
    Model Fine;
    Model Coarse;
};

/// A gate's models are made for a road of one width, and are stretched to the real one.
Matrix34 FitToRoad(const Matrix34& gate, float halfWidth);

} // namespace Korvane::Desktop
