#pragma once

#include "Host/Vector.h"

namespace Korvane {

/// Where something stands and how it is turned: its three right-handed axes and its origin.
/// Vehicles travel, and cameras look, against `Direction`.
struct Matrix34 {
    Vector Right = VectorX;
    Vector Up = VectorY;
    Vector Direction = VectorZ;
    Vector Translation;

    constexpr bool operator==(const Matrix34&) const = default;

    constexpr Vector GetDirection() const { return Direction; }
    constexpr Vector GetTranslation() const { return Translation; }

    constexpr Vector TransformDirection(Vector local) const {
        return Right * local.X + Up * local.Y + Direction * local.Z;
    }
    constexpr Vector TransformPoint(Vector local) const { return TransformDirection(local) + Translation; }

    /// Places `local`, which is given relative to this matrix.
    Matrix34 operator*(const Matrix34& local) const;

    [[nodiscard]] Matrix34 Inverse() const;
    [[nodiscard]] Matrix34 Translate(Vector offset) const;
    [[nodiscard]] Matrix34 ScaleLocal(Vector factors) const;
    /// Turns counter-clockwise about one of its own axes, which must have length 1.
    [[nodiscard]] Matrix34 RotateLocal(Vector axis, float radians) const;
};

inline constexpr Matrix34 MatrixIdentity;

} // namespace Korvane
