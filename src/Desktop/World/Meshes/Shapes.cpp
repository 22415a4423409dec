/*
 * Builds meshes mostly from rings of points that Join connects, either with flat faces that have
 * their own corners or with a smooth grid that shares them. Sweep carries an outline along a path
 * and caps both ends, which serves tubes, hulls and boxes; balls and lathes place their circles
 * themselves. The rings of a shape need equally many points and must keep their winding, or its
 * faces would turn inwards. Panels and strokes do without rings.
 */
#include "Desktop/World/Meshes/Shapes.h"

#include "Runtime/World/Geometry.h"
#include "Runtime/World/Tracks/Noise.h"

namespace Korvane::Desktop {
namespace {

using Runtime::Pi;

/// Runs counter-clockwise when seen from the next ring.
using Ring = std::vector<Vector>;

/// Its length is twice the area.
Vector NormalOf(std::span<const Vector> corners) {
    // Adds up the triangles of a fan from the first corner, so a few corners in a straight line do
    // no harm.
    Vector normal;
    for (std::size_t i = 2; i < corners.size(); i++)
        normal += (corners[i - 1] - corners[0]).Cross(corners[i] - corners[0]);
    return normal;
}

void AddFace(Mesh& mesh, Ring corners, Material surface) {
    // Where a ring shrinks to a point, two neighbouring corners of a quad coincide, and this
    // leaves a triangle. A face without any area is dropped below, since it has no normal.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    const Vector normal = NormalOf(corners).Normalize();
    if (normal == VectorZero)
        return;
    std::vector<MeshVertex> face;
    for (const Vector& corner : corners)
        face.push_back({corner, normal, surface});
    mesh.AddPolygon(face);
}

Ring Reversed(std::span<const Vector> corners) {
    return {corners.rbegin(), corners.rend()};
}

Mesh JoinFaceted(const std::vector<Ring>& rings, Material surface) {
    Mesh mesh;
    for (std::size_t i = 1; i < rings.size(); i++) {
        for (std::size_t side = 0; side < rings[i].size(); side++) {
            const std::size_t next = (side + 1) % rings[i].size();
            AddFace(mesh, {rings[i - 1][side], rings[i - 1][next], rings[i][next], rings[i][side]}, surface);
        }
    }
    return mesh;
}

Mesh JoinSmooth(const std::vector<Ring>& rings, Material surface) {
    Mesh mesh;
    const std::size_t sides = rings.front().size();
    for (std::size_t i = 0; i < rings.size(); i++) {
        const Ring& before = rings[i == 0 ? 0 : i - 1];
        const Ring& after = rings[std::min(i + 1, rings.size() - 1)];
        // One column more than there are sides: the first is repeated at the end, because JoinGrid
        // does not close a row into a loop.
        for (std::size_t column = 0; column <= sides; column++) {
            const std::size_t side = column % sides;
            // The neighbours count too, since a ring may be a single point.
            const auto tangent = [&](const Ring& ring) {
                return ring[(side + 1) % sides] - ring[(side + sides - 1) % sides];
            };
            const Vector round = tangent(before) + tangent(rings[i]) + tangent(after);
            // Around crossed with along points outwards, given the winding of a ring. At the first
            // and last ring the clamped neighbours leave a one-sided difference.
            mesh.Vertices.push_back({rings[i][side], round.Cross(after[side] - before[side]).Normalize(), surface});
        }
    }
    mesh.JoinGrid(0, static_cast<std::uint32_t>(sides + 1));
    return mesh;
}

Mesh Join(const std::vector<Ring>& rings, const ShapeStyle& style) {
    return style.Faceted ? JoinFaceted(rings, style.Surface) : JoinSmooth(rings, style.Surface);
}

/// Of radius 1, in the plane of X and Y. The seed picks how it strays.
Ring Circle(const ShapeStyle& style, int seed) {
    Ring ring;
    for (int side = 0; side < style.Sides; side++) {
        // The half step puts the corners of a four-sided ring on the diagonals, so that its sides
        // lie along the axes.
        const float angle = 2 * Pi * (static_cast<float>(side) + 0.5F) / static_cast<float>(style.Sides);
        const auto stray = [&](int layer) { return (Runtime::Scatter(side, seed, layer) * 2 - 1) * style.Roughness; };
        ring.push_back(Vector{std::cos(angle), std::sin(angle), stray(1) / 2} * (1 + stray(2)));
    }
    return ring;
}

Ring Place(Ring ring, const Matrix34& matrix) {
    for (Vector& point : ring)
        point = matrix.TransformPoint(point);
    return ring;
}

Mesh Sweep(std::span<const Section> path, const ShapeStyle& style, auto outlineOf) {
    std::vector<Ring> rings;
    Vector across = VectorX;
    for (std::size_t i = 0; i < path.size(); i++) {
        const auto [center, halfWidth, halfHeight] = path[i];
        // The sum of the directions in and out, so that a section at a bend halves the angle.
        const Vector along = (path[i == 0 ? 0 : i - 1].Center.DirectionTo(center) +
                              center.DirectionTo(path[std::min(i + 1, path.size() - 1)].Center))
                                 .Normalize();
        // Too close to the path, the old direction would leave almost nothing after the projection
        // below. A path along X switches to Z; one that runs mostly along Z would get Y.
        if (std::abs(along.Dot(across)) > 0.9F)
            across = std::abs(along.Z) < 0.7F ? VectorZ : VectorY;
        // Removes the part that lies along the path. Starting from the previous section's
        // direction keeps the outline from twisting between sections.
        across = (across - along * along.Dot(across)).Normalize();
        rings.push_back(Place(outlineOf(static_cast<int>(i)),
                              {across * halfWidth, along.Cross(across) * halfHeight, along * halfWidth, center}));
    }
    Mesh mesh = Join(rings, style);
    // Reversed to face backwards, while the last ring already faces onwards.
    AddFace(mesh, Reversed(rings.front()), style.Surface);
    AddFace(mesh, rings.back(), style.Surface);
    return mesh;
}

} // namespace

Mesh MakeBox(Vector center, Vector size, Material surface) {
    const Vector half = size / 2;
    const std::array path{Section{center - VectorZ * half.Z, half.X, half.Y},
                          Section{center + VectorZ * half.Z, half.X, half.Y}};
    // Four sides select the plain rectangle.
    return MakeHull(path, {.Surface = surface, .Sides = 4});
}

Mesh MakeTube(std::span<const Section> path, const ShapeStyle& style) {
    return Sweep(path, style, [&](int section) { return Circle(style, section); });
}

Mesh MakeHull(std::span<const Section> path, const ShapeStyle& style) {
    constexpr float Cut = 0.6F;
    const Ring square{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const Ring bevelled{{1, Cut}, {Cut, 1}, {-Cut, 1}, {-1, Cut}, {-1, -Cut}, {-Cut, -1}, {Cut, -1}, {1, -Cut}};
    const Ring& outline = HullOutlineCorners(style) == bevelled.size() ? bevelled : square;
    return Sweep(path, {.Surface = style.Surface, .Faceted = true}, [&](int) { return outline; });
}

// Must agree with the outlines in MakeHull, because the model reader estimates corners with it.
std::size_t HullOutlineCorners(const ShapeStyle& style) {
    constexpr int FewestBevelled = 8;
    return style.Sides < FewestBevelled ? 4 : 8;
}

Mesh MakeBall(Vector center, Vector radii, const ShapeStyle& style) {
    // 8 sides give 4 bands and so 5 rings, the first and last of which are poles.
    const int bands = std::max(3, (style.Sides + 1) / 2);
    // Depends on the centre, so that rough balls in different places can differ while each stays
    // the same whenever it is built.
    const int seed = static_cast<int>(center.Dot({7, 13, 29}));
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; band++) {
        const float angle = Pi * static_cast<float>(band) / static_cast<float>(bands);
        // Exactly zero at both poles, since the sine of a rounded pi is not. AddFace relies on the
        // points being equal.
        const Vector size = band % bands == 0 ? VectorZero : radii * std::sin(angle);
        rings.push_back(Place(Circle(style, seed + band), {VectorZ * size.Z, VectorX * size.X, VectorY * size.Y,
                                                           center - VectorY * (radii.Y * std::cos(angle))}));
    }
    return Join(rings, style);
}

Mesh MakeLathe(std::span<const Vector> outline, const ShapeStyle& style) {
    std::vector<Ring> rings;
    for (const Vector& point : outline)
        rings.push_back(Place(Circle(style, 0), {VectorY * point.Y, VectorZ * point.Y, VectorX, VectorX * point.X}));
    return Join(rings, style);
}

Mesh MakePanel(std::span<const Vector> corners, Material surface) {
    Mesh mesh;
    Ring ring(corners.begin(), corners.end());
    AddFace(mesh, ring, surface);
    // Keeps the first corner in place, because the fan starts there and must see the others.
    std::reverse(ring.begin() + 1, ring.end());
    AddFace(mesh, ring, surface);
    return mesh;
}

Mesh MakeStroke(std::span<const Vector> points, float width, Material surface) {
    const auto leftOf = [&](std::size_t from, std::size_t to) {
        return VectorZ.Cross(points[from].DirectionTo(points[std::min(to, points.size() - 1)]));
    };
    Mesh mesh;
    for (std::size_t i = 0; i < points.size(); i++) {
        const Vector before = leftOf(i == 0 ? 0 : i - 1, i);
        const Vector after = leftOf(i, i + 1);
        // Lengthens the offset at a bend so that the stroke keeps its width. With a width of 2, a
        // right angle gives 1.41 along the diagonal, which is 1 from either segment; a straight
        // run gives 1.
        const Vector mitre = (before + after) * (width / 2 / (1 + before.Dot(after)));
        mesh.Vertices.push_back({points[i] + mitre, VectorZ, surface});
        mesh.Vertices.push_back({points[i] - mitre, VectorZ, surface});
    }
    mesh.JoinGrid(0, 2);
    return mesh;
}

} // namespace Korvane::Desktop
