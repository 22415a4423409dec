#pragma once

#include "Desktop/World/Meshes/Mesh.h"

namespace Korvane::Desktop {

struct DiscStop {
    float Radius = 0;
    Color Tint;
};

/// A round gradient in the plane of the matrix's `Right` and `Up`, with its stops from the inside out.
void AddDisc(LitMesh& target, const Matrix34& matrix, int sides, std::initializer_list<DiscStop> stops);

/// The matrix of a disc that lies level.
constexpr Matrix34 LyingAt(Vector center) {
    return {VectorZ, VectorX, VectorY, center};
}

/// The matrix of a disc that faces the camera.
constexpr Matrix34 FacingCamera(const Matrix34& camera, Vector center) {
    return {camera.Right, camera.Up, camera.Direction, center};
}

} // namespace Korvane::Desktop
