#pragma once

#include "Runtime/World/Geometry.h"

#include <cstdint>

namespace Korvane::Runtime {

/// From 0 to 1: the same for the same arguments, and unrelated for any others.
constexpr float Scatter(int x, int z, int layer) {
    auto bits = static_cast<std::uint32_t>(x) * 0x9E3779B1U + static_cast<std::uint32_t>(z) * 0x85EBCA77U +
                static_cast<std::uint32_t>(layer) * 0xC2B2AE3DU;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
    bits = (bits ^ bits >> 12) * 0x297A2D39U;
    return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
}

/// From 0 to 1, rolling smoothly with a crest or a trough about every `size` units.
inline float Rolling(Vector point, float size, int layer) {
    const float x = std::floor(point.X / size);
    const float z = std::floor(point.Z / size);
    const auto alongX = [&](int row) {
        const int column = static_cast<int>(x);
        return Mix(Scatter(column, row, layer), Scatter(column + 1, row, layer), SmoothStep(0, 1, point.X / size - x));
    };
    return Mix(alongX(static_cast<int>(z)), alongX(static_cast<int>(z) + 1), SmoothStep(0, 1, point.Z / size - z));
}

} // namespace Korvane::Runtime
