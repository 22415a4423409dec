#pragma once

#include "Desktop/Gl/Object.h"

#include <cstdint>
#include <initializer_list>
#include <span>

namespace Korvane::Desktop::Gl {

/// Vertices that consist of floats, drawn in their own order or in that of a list of indices.
class VertexBuffer {
public:
    /// Takes the number of floats in each attribute, from location 0 on. `usage` is GL's hint.
    explicit VertexBuffer(std::initializer_list<int> attributeSizes, GLenum usage = GL_STATIC_DRAW);

    /// Replaces the contents.
    void Upload(const auto& vertices, std::span<const std::uint32_t> indices = {}) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    void Draw(GLenum primitive = GL_TRIANGLES) const { DrawRange(0, Count, primitive); }
    /// Counts indices if there are any, and else vertices.
    void DrawRange(std::size_t first, std::size_t count, GLenum primitive = GL_TRIANGLES) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    Object Array;
    Object Vertices;
    Object Indices;
    GLenum Usage;
    std::size_t Stride;
    std::size_t Count = 0;
    bool Indexed = false;
};

} // namespace Korvane::Desktop::Gl
