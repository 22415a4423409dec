#pragma once

#include "Desktop/World/Meshes/Mesh.h"

namespace Korvane::Desktop {

/// Lights vertices. The meshes are so coarse that this is cheaper here than in a software renderer's shaders.
struct Light {
    Vector ToSun = VectorY;
    Color Sun;
    Color FromAbove;
    Color FromBelow;
    Color Rim; ///< On the outline of whatever is glossy.

    Color OnMatt(Color paint, Vector normal) const;
    Color OnVertex(const MeshVertex& vertex, Vector eye) const;

    /// Places a mesh and lights it as seen from the eye. The matrix must not mirror, nor stretch by much.
    void Add(LitMesh& target, const Mesh& mesh, const Matrix34& matrix, Vector eye = {}) const;
};

} // namespace Korvane::Desktop
