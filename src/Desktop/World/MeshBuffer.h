/*
 * Holds a mesh for drawing, either uploaded once at construction or replaced with each Stream.
 */
#pragma once

#include "Desktop/Gl/VertexBuffer.h"
#include "Desktop/World/Meshes/Mesh.h"

namespace Korvane::Desktop {

/// A `LitMesh` in GL's memory.
class MeshBuffer {
public:
    /// For contents that change with every frame.
    MeshBuffer() : Buffer({3, 4, 2}, GL_STREAM_DRAW) {}
    explicit MeshBuffer(const LitMesh& mesh) : Buffer({3, 4, 2}) { Upload(mesh); }

    void Draw(GLenum primitive = GL_TRIANGLES) const {
        if (!Empty)
            Buffer.Draw(primitive);
    }
    void Stream(const LitMesh& mesh, GLenum primitive = GL_TRIANGLES) {
        Upload(mesh);
        Draw(primitive);
    }

private:
    void Upload(const LitMesh& mesh) {
        // An empty mesh leaves the old contents in Buffer, and this flag alone keeps Draw from
        // showing them.
        Empty = mesh.Vertices.empty();
        if (!Empty)
            Buffer.Upload(mesh.Vertices, mesh.Indices);
    }

    Gl::VertexBuffer Buffer;
    bool Empty = true;
};

} // namespace Korvane::Desktop
