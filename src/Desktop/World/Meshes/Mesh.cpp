/*
 * Copies one mesh into another through a matrix, with normals multiplied by the transposed inverse
 * so that uneven scaling keeps them perpendicular.
 */
#include "Desktop/World/Meshes/Mesh.h"

namespace Korvane::Desktop {

void AddMesh(Mesh& target, const Mesh& mesh, const Matrix34& matrix) {
    const Matrix34 inverse = matrix.Inverse();
    Mesh placed;
    placed.Append(mesh, [&](const MeshVertex& vertex) {
        const Vector normal{inverse.Right.Dot(vertex.Normal), inverse.Up.Dot(vertex.Normal),
                            inverse.Direction.Dot(vertex.Normal)};
        return MeshVertex{matrix.TransformPoint(vertex.Position), normal.Normalize(), vertex.Surface};
    });
    // A negative determinant means mirroring, which would leave the triangles facing inwards.
    if (matrix.Right.Cross(matrix.Up).Dot(matrix.Direction) < 0)
        placed.TurnInsideOut();
    target.Append(placed, std::identity());
}

} // namespace Korvane::Desktop
