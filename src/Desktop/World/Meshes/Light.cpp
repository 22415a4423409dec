/*
 * Turns the vertices of a mesh into tinted ones: Add places each vertex and hands it to OnVertex,
 * which starts from the colour of OnMatt and, for gloss, adds a highlight and an outline. Glowing
 * surfaces keep their paint as it is.
 */
#include "Desktop/World/Meshes/Light.h"

#include "Runtime/World/Geometry.h"

namespace Korvane::Desktop {

using Runtime::Square;

Color Light::OnMatt(Color paint, Vector normal) const {
    // Sunlight reaches a little way round a shape, which keeps its shaded side from going flat.
    constexpr float Wrap = 0.2F;
    // A face side-on to the sun still gets 0.2 / 1.2, a sixth of it, and the light ends where the
    // dot product is -0.2.
    const float sunlit = std::max(0.0F, (normal.Dot(ToSun) + Wrap) / (1 + Wrap));
    Color color = paint * (Runtime::Mix(FromBelow, FromAbove, normal.Y / 2 + 0.5F) + Sun * sunlit);
    color.A = 1;
    return color;
}

Color Light::OnVertex(const MeshVertex& vertex, Vector eye) const {
    if (vertex.Surface.Coat == Finish::Glow)
        return vertex.Surface.Paint;
    const Color matt = OnMatt(vertex.Surface.Paint, vertex.Normal);
    if (vertex.Surface.Coat == Finish::Matt)
        return matt;
    const Vector toEye = vertex.Position.DirectionTo(eye);
    const float aligned = std::max(0.0F, vertex.Normal.Dot((toEye + ToSun).Normalize()));
    // Five squarings give the 32nd power, so the highlight is tight: 0.9 becomes about 0.03.
    const float highlight = Square(Square(Square(Square(Square(aligned)))));
    const float outline = Square(Square(1 - std::abs(vertex.Normal.Dot(toEye))));
    return matt + AsGlow(Sun * (highlight / 2) + Rim * outline);
}

void Light::Add(LitMesh& target, const Mesh& mesh, const Matrix34& matrix, Vector eye) const {
    const Matrix34 turn{matrix.Right.Normalize(), matrix.Up.Normalize(), matrix.Direction.Normalize()};
    target.Append(mesh, [&](const MeshVertex& vertex) {
        const Vector position = matrix.TransformPoint(vertex.Position);
        return LitVertex{position, OnVertex({position, turn.TransformDirection(vertex.Normal), vertex.Surface}, eye)};
    });
}

} // namespace Korvane::Desktop
