/*
 * Keeps vertices and optional indices in GL buffers and draws ranges of them. The constructor
 * records the attribute layout in a vertex array, so an upload replaces only the data, and a draw
 * needs to bind only the array.
 */
#include "Desktop/Gl/VertexBuffer.h"

#include <numeric>

namespace Korvane::Desktop::Gl {
namespace {

Object MakeBuffer() {
    return Object::Generate(glGenBuffers, [](GLuint name) { glDeleteBuffers(1, &name); });
}

const void* AsOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

// Attributes are interleaved and tightly packed. Sizes of 2, 2 and 4 give a stride of 32 bytes and
// offsets of 0, 8 and 16.
VertexBuffer::VertexBuffer(std::initializer_list<int> attributeSizes, GLenum usage)
    : Array(Object::Generate(glGenVertexArrays, [](GLuint name) { glDeleteVertexArrays(1, &name); })),
      Vertices(MakeBuffer()), Indices(MakeBuffer()), Usage(usage),
      Stride(std::reduce(attributeSizes.begin(), attributeSizes.end()) * sizeof(float)) {
    glBindVertexArray(Array);
    glBindBuffer(GL_ARRAY_BUFFER, Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices);
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int size : attributeSizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, GL_FLOAT, GL_FALSE, Stride, AsOffset(offset));
        offset += size * sizeof(float);
    }
}

// An indexed draw wants its start in bytes, so `first` = 6 becomes offset 24, while an unindexed
// one takes the vertex number.
void VertexBuffer::DrawRange(std::size_t first, std::size_t count, GLenum primitive) const {
    glBindVertexArray(Array);
    if (Indexed)
        glDrawElements(primitive, count, GL_UNSIGNED_INT, AsOffset(first * sizeof(std::uint32_t)));
    else
        glDrawArrays(primitive, first, count);
}

void VertexBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    Indexed = !indices.empty();
    Count = Indexed ? indices.size() : vertices.size() / Stride;
    // The index buffer's binding belongs to the vertex array, so the array must be bound before
    // indices are uploaded, or they would land in another array's buffer.
    glBindVertexArray(Array);
    glBindBuffer(GL_ARRAY_BUFFER, Vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), Usage);
    if (Indexed)
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), Usage);
}

} // namespace Korvane::Desktop::Gl
