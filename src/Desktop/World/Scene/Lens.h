#pragma once

#include "Runtime/World/WorldSnapshot.h"

namespace Korvane::Desktop {

/// A camera together with the shape of its picture.
class Lens {
public:
    Lens(const Runtime::CameraView& camera, float aspect)
        : Matrix(camera.Matrix), HalfHeight(std::tan(camera.FieldOfView / 2)), HalfWidth(HalfHeight * aspect) {}

    Vector GetEye() const { return Matrix.Translation; }

    /// X is right, Y is up and Z is the depth ahead.
    Vector ToView(Vector point) const {
        const Vector offset = point - GetEye();
        return {offset.Dot(Matrix.Right), offset.Dot(Matrix.Up), -offset.Dot(Matrix.Direction)};
    }

    /// Never false for a ball of which some part is in the picture.
    bool Sees(Vector center, float radius) const {
        const Vector seen = ToView(center);
        const auto within = [&](float aside, float half) {
            return std::abs(aside) - seen.Z * half < radius * std::hypot(1.0F, half);
        };
        return seen.Z > -radius && within(seen.X, HalfWidth) && within(seen.Y, HalfHeight);
    }

    Matrix34 Matrix;
    // Of the picture, one unit ahead.
    float HalfHeight;
    float HalfWidth;
};

} // namespace Korvane::Desktop
