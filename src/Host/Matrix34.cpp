/*
 * Derives new placements from old ones by working on the three axes and the origin apart; the
 * operands stay unchanged.
 */
#include "Host/Matrix34.h"

namespace Korvane {

Matrix34 Matrix34::operator*(const Matrix34& local) const {
    return {TransformDirection(local.Right), TransformDirection(local.Up), TransformDirection(local.Direction),
            TransformPoint(local.Translation)};
}

Matrix34 Matrix34::Inverse() const {
    // Dividing by this lets scaled or skewed axes invert too; it must not be zero, as it is when a
    // scale factor is 0.
    const float determinant = Right.Dot(Up.Cross(Direction));
    const Vector x = Up.Cross(Direction) / determinant;
    const Vector y = Direction.Cross(Right) / determinant;
    const Vector z = Right.Cross(Up) / determinant;
    Matrix34 inverse{{x.X, y.X, z.X}, {x.Y, y.Y, z.Y}, {x.Z, y.Z, z.Z}};
    // Needs the inverted axes first: with X scaled by 2 and origin X at 6, the new origin X is -(6
    // * 0.5) = -3.
    inverse.Translation = -inverse.TransformDirection(Translation);
    return inverse;
}

Matrix34 Matrix34::Translate(Vector offset) const {
    // The offset is in the outer space, so the axes neither turn nor scale it.
    return {Right, Up, Direction, Translation + offset};
}

Matrix34 Matrix34::ScaleLocal(Vector factors) const {
    return {Right * factors.X, Up * factors.Y, Direction * factors.Z, Translation};
}

Matrix34 Matrix34::RotateLocal(Vector axis, float radians) const {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Rodrigues' formula: a quarter turn about Z takes X to Y.
    const auto turn = [&](Vector v) { return v * cosine + axis.Cross(v) * sine + axis * (axis.Dot(v) * (1 - cosine)); };
    return *this * Matrix34{turn(VectorX), turn(VectorY), turn(VectorZ)};
}

} // namespace Korvane
