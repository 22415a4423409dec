#include "Apps/Bake/Raster.h"

#include "Desktop/Sdl.h"
#include "Desktop/World/Scene/Grain.h"
#include "Runtime/World/Geometry.h"

#include <SDL_image.h>

#include <utility>

namespace Korvane::Bake {
namespace {

using namespace Desktop;

constexpr int SamplesAcross = 2;
constexpr float NearestDepth = 0.5F;
/// How far a shadow may lie behind the ground that it darkens.
constexpr float ShadowReach = 12;

float GrainAt(std::span<const std::uint32_t> grain, float u, float v) {
    const auto texel = [](float place) { return static_cast<std::size_t>(std::lround(place * GrainSize)) % GrainSize; };
    return grain.empty() ? 1 : static_cast<float>(grain[texel(v) * GrainSize + texel(u)] & 0xFF) / 127.5F;
}

} // namespace

Raster::Raster(int width, int height, const Air& air)
    : Width(width * SamplesAcross), Height(height * SamplesAcross), Sky(air),
      Samples(static_cast<std::size_t>(Width * Height), {air.Haze}) {}

void Raster::Draw(const LitMesh& mesh, const Lens& lens, Layer layer, std::span<const std::uint32_t> grain) {
    std::vector<Corner> corners;
    for (LitVertex vertex : mesh.Vertices) {
        const Vector seen = lens.ToView(vertex.Position);
        if (layer != Layer::Flat)
            vertex.Tint = Runtime::Mix(vertex.Tint, Sky.Haze * vertex.Tint.A, Sky.HazeAt(seen.Length()));
        corners.push_back({(1 + seen.X / seen.Z / lens.HalfWidth) * static_cast<float>(Width) / 2,
                           (1 - seen.Y / seen.Z / lens.HalfHeight) * static_cast<float>(Height) / 2, seen.Z, vertex});
    }
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const std::array triangle{corners[mesh.Indices[i]], corners[mesh.Indices[i + 1]], corners[mesh.Indices[i + 2]]};
        if (std::ranges::min(triangle, {}, &Corner::Depth).Depth > NearestDepth)
            Fill(triangle, layer, grain);
    }
}

void Raster::Fill(const std::array<Corner, 3>& corners, Layer layer, std::span<const std::uint32_t> grain) {
    const auto& [a, b, c] = corners;
    const auto area = [](const Corner& from, const Corner& to, float x, float y) {
        return (from.X - x) * (to.Y - y) - (from.Y - y) * (to.X - x);
    };
    const float whole = area(a, b, c.X, c.Y);
    if (whole == 0 || (layer == Layer::Solid && whole > 0))
        return;
    const auto span = [](std::initializer_list<float> places, int size) {
        const auto within = [&](float place) { return static_cast<int>(std::clamp<float>(place, 0, size)); };
        return std::pair{within(std::min(places)), within(std::max(places) + 1)};
    };
    const auto [left, right] = span({a.X, b.X, c.X}, Width);
    const auto [top, bottom] = span({a.Y, b.Y, c.Y}, Height);

    for (int row = top; row < bottom; row++) {
        for (int column = left; column < right; column++) {
            const float x = static_cast<float>(column) + 0.5F;
            const float y = static_cast<float>(row) + 0.5F;
            Vector shares =
                Vector{area(b, c, x, y) / a.Depth, area(c, a, x, y) / b.Depth, area(a, b, x, y) / c.Depth} / whole;
            if (shares.X < 0 || shares.Y < 0 || shares.Z < 0)
                continue;
            const float depth = 1 / shares.Dot(VectorOne);
            shares = shares * depth;
            const auto mix = [&](auto LitVertex::*field) {
                return a.Vertex.*field * shares.X + b.Vertex.*field * shares.Y + c.Vertex.*field * shares.Z;
            };

            Sample& sample = Samples[static_cast<std::size_t>(row * Width + column)];
            const Color tint = mix(&LitVertex::Tint);
            if (layer == Layer::Solid) {
                if (depth < sample.Depth)
                    sample = {tint * GrainAt(grain, mix(&LitVertex::U), mix(&LitVertex::V)), depth};
            } else if (layer == Layer::Flat ||
                       (depth - ShadowReach < sample.Depth && !std::exchange(sample.Shadowed, true))) {
                sample.Tint = tint + sample.Tint * (1 - tint.A);
            }
        }
    }
}

std::string Raster::EncodePng() const {
    std::vector<std::uint8_t> pixels;
    for (int top = 0; top < Height; top += SamplesAcross) {
        for (int left = 0; left < Width; left += SamplesAcross) {
            Color sum = Invisible;
            for (int row = top; row < top + SamplesAcross; row++)
                for (int column = left; column < left + SamplesAcross; column++)
                    sum = sum + Samples[static_cast<std::size_t>(row * Width + column)].Tint;
            for (const float channel : {sum.R, sum.G, sum.B})
                pixels.push_back(
                    static_cast<std::uint8_t>(255 * std::clamp(channel / (SamplesAcross * SamplesAcross), 0.0F, 1.0F)));
        }
    }

    const int width = Width / SamplesAcross;
    const Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, Height / SamplesAcross, 24,
                                                             3 * width, SDL_PIXELFORMAT_RGB24));
    std::string file(2 * pixels.size(), '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
    if (!picture || !stream || IMG_SavePNG_RW(picture.get(), stream.get(), 0) != 0)
        FailWithSdlError("cannot encode a picture");
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return file;
}

} // namespace Korvane::Bake
