#pragma once

#include "Desktop/Gl/Multisampler.h"
#include "Desktop/Viewport.h"
#include "Desktop/World/Passes.h"
#include "Desktop/World/Scene/Cast.h"
#include "Desktop/World/TrackPainter.h"

namespace Korvane::Desktop {

/// Draws the 3D world: a race, or the showroom of a menu scene.
class WorldPainter {
public:
    explicit WorldPainter(const FileSystem& files);

    /// Colour, depth and stencil must have been cleared.
    void Draw(const Runtime::WorldSnapshot& world, const Runtime::VideoState& video, const Viewport& view);

private:
    void DrawRace(const Runtime::WorldSnapshot& world, const Lens& lens);
    void DrawShowroom(const Runtime::WorldSnapshot& world, const Lens& lens);
    void DrawLines(const Runtime::VideoState& video);

    const FileSystem& Files;
    Passes Drawing;
    Gl::Multisampler Smoothing;
    Figures Models;
    std::optional<TrackPainter> Landscape;
    MeshBuffer Walls;
    Cast Moving;
    MeshBuffer Scratch;
};

} // namespace Korvane::Desktop
