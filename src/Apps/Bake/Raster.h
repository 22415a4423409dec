#pragma once

#include "Desktop/World/Scene/Lens.h"
#include "Desktop/World/Scene/Look.h"

#include <string>

namespace Korvane::Bake {

enum class Layer {
    Flat,   ///< Blended over all that is there, without haze.
    Solid,  ///< Hides what lies behind it.
    Shadow, ///< Darkens the solid things at its depth, once.
};

/// A picture that the world's meshes are drawn into without GL.
class Raster {
public:
    /// The size is that of the finished picture, in pixels.
    Raster(int width, int height, const Desktop::Air& air);

    /// A triangle that reaches behind the lens is left out. The grain is one of Grain.h.
    void Draw(const Desktop::LitMesh& mesh, const Desktop::Lens& lens, Layer layer,
              std::span<const std::uint32_t> grain = {});
    std::string EncodePng() const;

private:
    struct Sample {
        Color Tint;
        float Depth = 1e9F;
        bool Shadowed = false;
    };

    struct Corner {
        float X;
        float Y;
        float Depth;
        Desktop::LitVertex Vertex;
    };

    void Fill(const std::array<Corner, 3>& corners, Layer layer, std::span<const std::uint32_t> grain);

    // In samples, of which a pixel has several.
    int Width;
    int Height;
    Desktop::Air Sky;
    std::vector<Sample> Samples;
};

} // namespace Korvane::Bake
