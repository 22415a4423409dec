/*
 * Draws a plate as triangles: slanted or rounded, filled with a gradient, bordered, or several of
 * these. The constructor of PlateBuilder prepares one closed outline, and both Fill and Stroke
 * walk it, so their edges coincide. Smooth edges come from rings one pixel wide that fade to
 * transparent across the outline. AddPlate fills before it strokes, so that the border lies on
 * top.
 */
#include "Desktop/Paint/Plate.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <numbers>

namespace Korvane::Desktop {
namespace {

using glm::vec2;

// Half of the soft edge lies inside the outline and half outside. A positive inset goes inward, a
// negative one outward.
constexpr float HalfPixel = 0.5f;
constexpr Color Clear{0, 0, 0, 0};

/// A point of a convex outline that runs clockwise.
struct EdgePoint {
    vec2 Position;
    vec2 Outward;   ///< Moves both of its edges out by one pixel.
    float Stop = 0; ///< Its place in the gradient, counted in stops.
};

using Outline = std::vector<EdgePoint>;

// Walks the corner arcs from the lower right by the lower left and upper left to the upper right,
// with y growing downward.
Outline TraceShape(Size size, float slant, float radius) {
    // The slant has to fit in the box too: a box 200 wide with a slant of 30 leaves a shape 170
    // wide.
    const float width = std::max(size.Width - std::abs(slant), 1.0f);
    radius = std::clamp(radius, 0.0f, std::min(width, size.Height) / 2);
    // A radius of 16 gives 2 + 6 = 8 steps and so 9 points a corner, while a radius of 0 gives one
    // point.
    const int steps = radius > 0 ? 2 + static_cast<int>(1.5f * std::sqrt(radius)) : 0;
    const vec2 centres[] = {{width - radius, size.Height - radius},
                            {radius, size.Height - radius},
                            {radius, radius},
                            {width - radius, radius}};

    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle =
                (corner + static_cast<float>(step) / std::max(steps, 1)) * std::numbers::pi_v<float> / 2;
            vec2 point = centres[corner] + radius * vec2(std::cos(angle), std::sin(angle));
            // A slant of 30 moves the top 30 to the right and the bottom not at all. A slant of
            // -30 does the reverse, so x stays inside the box.
            point.x += std::max(slant, 0.0f) - slant * point.y / size.Height;
            // Arcs meet in one point when the radius is half a side. The copy is dropped, also
            // where the outline closes, because an edge without length has no direction to push
            // out in.
            const auto isNew = [&](const EdgePoint& known) { return glm::distance(known.Position, point) > 0.01f; };
            if (outline.empty() || (isNew(outline.back()) && isNew(outline.front())))
                outline.push_back({point});
        }
    }
    return outline;
}

/// Adds a point wherever an edge crosses a stop of the gradient.
Outline CutAtStops(const Outline& outline) {
    Outline cut;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const EdgePoint& start = outline[index];
        cut.push_back(start);
        const EdgePoint& end = outline[(index + 1) % outline.size()];
        const float direction = end.Stop > start.Stop ? 1 : -1;
        // The first whole stop strictly past the start: 1 when rising from 0.4, and 1 when falling
        // from 2. An edge that stays at one stop skips the loop, so nothing is divided by zero.
        const float first = direction * (std::floor(direction * start.Stop) + 1);
        for (float stop = first; direction * (end.Stop - stop) > 0; stop += direction)
            cut.push_back(
                {glm::mix(start.Position, end.Position, (stop - start.Stop) / (end.Stop - start.Stop)), {}, stop});
    }
    return cut;
}

// Relies on the clockwise order: a top edge running right, (1, 0), gets the normal (0, -1), which
// is up.
void PointOutward(Outline& outline) {
    const auto normal = [&](std::size_t edge) {
        const vec2 along = outline[(edge + 1) % outline.size()].Position - outline[edge % outline.size()].Position;
        return vec2(along.y, -along.x) / std::max(glm::length(along), 1e-6f);
    };
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const vec2 before = normal(index + outline.size() - 1);
        const vec2 after = normal(index);
        // At a right angle the normals (1, 0) and (0, 1) give (1, 1), one pixel out from both
        // edges. The lower bound keeps a very sharp corner from shooting far out.
        outline[index].Outward = (before + after) / std::max(1 + glm::dot(before, after), 0.25f);
    }
}

class PlateBuilder {
public:
    // Keeps references to the canvas and the frame, which must outlive the builder. Three colours
    // make two bands, and one colour still makes one.
    PlateBuilder(Canvas& canvas, const Runtime::PlateStyle& style, const Runtime::Frame& frame, float scale)
        : Target(canvas), Area(frame), Edge(TraceShape(frame.Extent, style.Slant * scale, style.Radius * scale)),
          Bands(std::max(static_cast<int>(style.Fill.size()) - 1, 1)) {
        for (EdgePoint& point : Edge) {
            const vec2 share = point.Position / vec2(frame.Extent.Width, frame.Extent.Height);
            point.Stop = std::clamp(style.FillsAcross ? share.x : share.y, 0.0f, 1.0f) * Bands;
        }
        // Cutting comes after the stops are set, which it reads, and before the directions, which
        // the points it adds still lack.
        Edge = CutAtStops(Edge);
        PointOutward(Edge);
    }

    void Fill(const std::vector<Color>& stops, Color tint) {
        const auto paint = [&](const EdgePoint& point) {
            // The far end of the gradient belongs to the last band: with three colours, stop 2
            // falls in band 1 at its full share, which is the third colour.
            const std::size_t band = std::min(static_cast<int>(point.Stop), Bands - 1);
            const Color from = Premultiply(stops[band] * tint);
            const Color to = Premultiply(stops[std::min(band + 1, stops.size() - 1)] * tint);
            return from + (to - from) * (point.Stop - band);
        };
        // A band of a convex outline is convex itself, so a fan from its first point covers it.
        // Points on a stop count for both neighbouring bands, which leaves no gap between them.
        for (int band = 0; band < Bands; ++band) {
            std::vector<Canvas::Vertex> fan;
            for (const EdgePoint& point : Edge)
                if (point.Stop >= band && point.Stop <= band + 1)
                    fan.push_back(MakeVertex(point, HalfPixel, paint(point)));
            for (std::size_t index = 2; index < fan.size(); ++index)
                Target.AddTriangle(fan[0], fan[index - 1], fan[index]);
        }
        AddRing([&](const EdgePoint& point) { return MakeVertex(point, HalfPixel, paint(point)); },
                Level(-HalfPixel, Clear));
    }

    // Fades in, holds and fades out, inward from the outline: a width of 3 has its rings at -0.5
    // to 0.5, 0.5 to 2.5 and 2.5 to 3.5.
    void Stroke(Color color, float width) {
        const Color paint = Premultiply(color);
        AddRing(Level(-HalfPixel, Clear), Level(HalfPixel, paint));
        AddRing(Level(HalfPixel, paint), Level(width - HalfPixel, paint));
        AddRing(Level(width - HalfPixel, paint), Level(width + HalfPixel, Clear));
    }

private:
    using Contour = std::function<Canvas::Vertex(const EdgePoint&)>;

    Canvas::Vertex MakeVertex(const EdgePoint& point, float inset, Color paint) const {
        const vec2 position = point.Position - point.Outward * inset;
        return {Area.ToScreen({position.x, position.y}), {}, paint};
    }

    Contour Level(float inset, Color paint) const {
        // Copies the inset and the colour, since the contour is called after Level has returned.
        return [=, this](const EdgePoint& point) { return MakeVertex(point, inset, paint); };
    }

    void AddRing(const Contour& first, const Contour& second) {
        for (std::size_t index = 0; index < Edge.size(); ++index) {
            const EdgePoint& from = Edge[index];
            const EdgePoint& to = Edge[(index + 1) % Edge.size()];
            Target.AddTriangle(first(from), first(to), second(to));
            Target.AddTriangle(first(from), second(to), second(from));
        }
    }

    Canvas& Target;
    const Runtime::Frame& Area;
    Outline Edge;
    int Bands;
};

} // namespace

void AddPlate(Canvas& canvas, const Runtime::PlateStyle& style, const Runtime::Frame& frame, Color tint, float scale) {
    if (style.Fill.empty() && !style.Border)
        return;
    PlateBuilder plate(canvas, style, frame, scale);
    if (!style.Fill.empty())
        plate.Fill(style.Fill, tint);
    // At least one pixel, so that the inner contour of the solid ring does not cross its outer
    // one.
    if (style.Border)
        plate.Stroke(*style.Border * tint, std::max(std::round(style.BorderWidth * scale), 1.0f));
}

} // namespace Korvane::Desktop
