/*
 * Makes the two ground pictures by adding up layers of smooth noise, from broad swells to fine
 * specks. Each layer has a whole number of swells and wraps at the edges, so the pictures repeat
 * without a seam.
 */
#include "Desktop/World/Scene/Grain.h"

#include "Runtime/World/Tracks/Noise.h"

namespace Korvane::Desktop {
namespace {

using namespace Runtime;

/// From -1 to 1, with a whole number of swells across and down the picture.
float Swell(float x, float y, int across, int down) {
    x *= static_cast<float>(across);
    y *= static_cast<float>(down);
    const auto corner = [&](int right, int below) {
        // With 12 across, x = 0.99 becomes 11.88 and blends corner 11 with corner 12 % 12 = 0, the
        // one the left edge starts from. The casts cut towards zero, so x and y must not be
        // negative.
        return Scatter((static_cast<int>(x) + right) % across, (static_cast<int>(y) + below) % down, across + down);
    };
    const auto row = [&](int below) { return Mix(corner(0, below), corner(1, below), x - std::floor(x)); };
    return Mix(row(0), row(1), y - std::floor(y)) * 2 - 1;
}

std::vector<std::uint32_t> MakeGrain(float (*lightnessAt)(float x, float y)) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < GrainSize; y++) {
        for (int x = 0; x < GrainSize; x++) {
            const float lightness = lightnessAt(static_cast<float>(x) / GrainSize, static_cast<float>(y) / GrainSize);
            // Lightness must stay within -1 to 1 to fit a byte. 0.1 gives 140, and the product
            // copies it into all four bytes.
            pixels.push_back(static_cast<std::uint32_t>(127.5F * (1 + lightness)) * 0x01010101U);
        }
    }
    return pixels;
}

} // namespace

std::vector<std::uint32_t> MakeSoilGrain() {
    return MakeGrain([](float x, float y) {
        return 0.025F * Swell(x, y, 12, 12) + 0.035F * Swell(x, y, 48, 48) + 0.04F * Swell(x, y, 128, 128);
    });
}

std::vector<std::uint32_t> MakeRoadGrain() {
    return MakeGrain([](float x, float y) {
        // The added 1 is a whole repeat: it changes nothing in the pattern but keeps x positive
        // when the swell is negative.
        const float wandering = x + 1 + 0.025F * Swell(x, y, 5, 3);
        const float ruts = SmoothStep(0.15F, 0.55F, Swell(wandering, y, 44, 3));
        return 0.03F - 0.12F * ruts + 0.05F * Swell(wandering, y, 110, 9) + 0.04F * Swell(x, y, 14, 28) +
               0.055F * Swell(x, y, 128, 256);
    });
}

} // namespace Korvane::Desktop
