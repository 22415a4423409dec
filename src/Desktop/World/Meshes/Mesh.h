#pragma once

#include "Host/Color.h"
#include "Host/Matrix34.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Korvane::Desktop {

/// How finely something is built, by how large it is seen.
enum class Detail { Close, Near, Far };
inline constexpr std::size_t DetailCount = 3;

enum class Finish : std::uint8_t { Matt, Gloss, Glow };

struct Material {
    Color Paint;
    Finish Coat = Finish::Matt;
};

/// Triangles that run counter-clockwise when seen from outside.
template <typename Vertex>
struct Triangles {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(Vertices.size()); }

    /// Its first corner must be able to see all the others.
    void AddPolygon(std::span<const Vertex> corners) {
        const std::uint32_t first = NextIndex();
        Vertices.insert(Vertices.end(), corners.begin(), corners.end());
        for (std::uint32_t corner = first + 2; corner < NextIndex(); corner++)
            Indices.insert(Indices.end(), {first, corner - 1, corner});
    }
    void AddPolygon(std::initializer_list<Vertex> corners) { AddPolygon(std::span(corners.begin(), corners.end())); }

    /// Joins the vertices from `first` on, which lie in rows of `columns`. Its front is where rows go up as columns go
    /// right.
    void JoinGrid(std::uint32_t first, std::uint32_t columns) {
        for (std::uint32_t corner = first; corner + columns < NextIndex(); corner++)
            if ((corner - first + 1) % columns != 0)
                Indices.insert(Indices.end(), {corner, corner + 1, corner + columns + 1, corner, corner + columns + 1,
                                               corner + columns});
    }

    /// Appends another's triangles, with each vertex converted.
    template <typename Other>
    void Append(const Triangles<Other>& other, auto convert) {
        const std::uint32_t first = NextIndex();
        for (const Other& vertex : other.Vertices)
            Vertices.push_back(convert(vertex));
        for (const std::uint32_t index : other.Indices)
            Indices.push_back(first + index);
    }

    void TurnInsideOut() {
        for (std::size_t i = 0; i < Indices.size(); i += 3)
            std::swap(Indices[i], Indices[i + 1]);
    }

    void Clear() {
        Vertices.clear();
        Indices.clear();
    }
};

struct MeshVertex {
    Vector Position;
    Vector Normal;
    Material Surface;
};
/// A shape that has not been lit yet.
using Mesh = Triangles<MeshVertex>;

struct LitVertex {
    Vector Position;
    Color Tint;  ///< Premultiplied by its alpha, so that an alpha of 0 adds light.
    float U = 0; ///< Only the ground has a texture.
    float V = 0;
};
/// Triangles in the world's frame, ready to be drawn.
using LitMesh = Triangles<LitVertex>;

/// The matrix may stretch and mirror.
void AddMesh(Mesh& target, const Mesh& mesh, const Matrix34& matrix);

/// From 0xRRGGBB.
constexpr Color Rgb(unsigned value) {
    const auto channel = [&](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0)};
}

constexpr Color Brighten(Color color, float factor) {
    return {color.R * factor, color.G * factor, color.B * factor, color.A};
}

/// The tint that adds this much light to what lies behind it.
constexpr Color AsGlow(Color color) {
    return {color.R, color.G, color.B, 0};
}

inline constexpr Color Invisible{0, 0, 0, 0};

} // namespace Korvane::Desktop
