#pragma once

#include "Desktop/World/Meshes/Mesh.h"

namespace Korvane::Desktop {

struct ShapeStyle {
    Material Surface;
    int Sides = 8;
    bool Faceted = false;
    float Roughness = 0; ///< How far corners stray, as a share of the radius.
};

/// A cut across a shape that follows a path. Its width lies along X, as nearly as the path allows.
struct Section {
    Vector Center;
    float HalfWidth = 0;
    float HalfHeight = 0;
};

Mesh MakeBox(Vector center, Vector size, Material surface);
/// Round in section, and closed at both ends.
Mesh MakeTube(std::span<const Section> path, const ShapeStyle& style);
/// A rectangle in section, with its corners cut off if it has eight sides or more. Always faceted.
Mesh MakeHull(std::span<const Section> path, const ShapeStyle& style);
/// Of each section of a hull: four, or eight with the corners cut off.
std::size_t HullOutlineCorners(const ShapeStyle& style);
Mesh MakeBall(Vector center, Vector radii, const ShapeStyle& style);
/// Turns an outline, whose points give X and a radius as Y, about the X axis. Its outside runs towards +X.
Mesh MakeLathe(std::span<const Vector> outline, const ShapeStyle& style);
/// A polygon without thickness, seen from both sides.
Mesh MakePanel(std::span<const Vector> corners, Material surface);
/// A painted line in the plane of X and Y, seen from +Z.
Mesh MakeStroke(std::span<const Vector> points, float width, Material surface);

} // namespace Korvane::Desktop
