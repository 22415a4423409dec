#pragma once

#include "Desktop/Gl/Texture.h"
#include "Desktop/World/MeshBuffer.h"
#include "Desktop/World/Scene/Lens.h"
#include "Desktop/World/Scene/Props.h"

#include <optional>

namespace Korvane::Desktop {

/// Draws what stands still on a track. Each patch is built when it is first seen in a detail.
class TrackPainter {
public:
    TrackPainter(const FileSystem& files, std::shared_ptr<const Runtime::Track> track);

    /// Picks the patches that the other calls draw.
    void Aim(const Lens& lens);
    void DrawGround();
    void DrawShadows();
    void DrawScenery();
    void DrawSky() const { Sky.Draw(); }

    const std::shared_ptr<const Runtime::Track> Circuit;
    const Look Style;

private:
    using LazyBuffer = std::optional<MeshBuffer>;

    struct Buffers {
        std::array<LazyBuffer, DetailCount> Land;
        std::array<LazyBuffer, DetailCount> Road;
        std::array<LazyBuffer, DetailCount> Scenery;
        LazyBuffer Shadows;
    };

    struct Sighting {
        const Patch* Place;
        Buffers* Built;
        float Distance;
    };

    Props Roadside;
    std::vector<Patch> Patches;
    std::vector<Buffers> PatchBuffers;
    std::vector<Sighting> InSight; ///< The nearest first.
    MeshBuffer Sky;
    Gl::Texture SoilGrain;
    Gl::Texture RoadGrain;
};

} // namespace Korvane::Desktop
