/*
 * Builds the disc as a grid with a row for each spoke and a column for each stop, which JoinGrid
 * then turns into triangles.
 */
#include "Desktop/World/Meshes/Disc.h"

#include "Runtime/World/Geometry.h"

namespace Korvane::Desktop {

void AddDisc(LitMesh& target, const Matrix34& matrix, int sides, std::initializer_list<DiscStop> stops) {
    const std::uint32_t first = target.NextIndex();
    for (int side = 0; side <= sides; side++) {
        // The modulo makes the last spoke repeat the first exactly, which closes the seam.
        const float angle = 2 * Runtime::Pi * static_cast<float>(side % sides) / static_cast<float>(sides);
        const Vector outward = matrix.Right * std::cos(angle) + matrix.Up * std::sin(angle);
        for (const DiscStop& stop : stops)
            target.Vertices.push_back({matrix.Translation + outward * stop.Radius, stop.Tint});
    }
    target.JoinGrid(first, static_cast<std::uint32_t>(stops.size()));
}

} // namespace Korvane::Desktop
