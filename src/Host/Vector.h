/*
 * Does the arithmetic of world positions and directions on plain values: `+=` and `-=` change
 * their left side, while the other operations return a new vector. Lengths, distances and
 * directions all rest on `Dot` and subtraction.
 */
#pragma once

#include <cmath>

namespace Korvane {

/// A point or a direction in the world. One unit is 10 cm and Y is up.
struct Vector {
    float X = 0;
    float Y = 0;
    float Z = 0;

    // Exact, without tolerance, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vector&) const = default;
    constexpr Vector operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector operator+(Vector other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vector operator-(Vector other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr Vector operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
    // A divisor of 0 is not caught and gives infinities or NaN.
    constexpr Vector operator/(float divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
    constexpr Vector& operator+=(Vector other) { return *this = *this + other; }
    constexpr Vector& operator-=(Vector other) { return *this = *this - other; }

    constexpr float Dot(Vector other) const { return X * other.X + Y * other.Y + Z * other.Z; }
    // Order matters: X cross Y is Z, but Y cross X is -Z.
    constexpr Vector Cross(Vector other) const {
        return {Y * other.Z - Z * other.Y, Z * other.X - X * other.Z, X * other.Y - Y * other.X};
    }

    float Length() const { return std::sqrt(Dot(*this)); }
    float DistanceTo(Vector other) const { return (other - *this).Length(); }
    // Zero when both points coincide, so the result does not always have length 1.
    Vector DirectionTo(Vector other) const { return (other - *this).Normalize(); }

    /// The same direction with length 1. The zero vector stays zero.
    [[nodiscard]] Vector Normalize() const {
        const float length = Length();
        // Dividing by 0 would give NaN. A vector so short that its squares underflow to 0 also
        // comes back unchanged.
        return length > 0 ? *this / length : *this;
    }
};

inline constexpr Vector VectorZero{0, 0, 0};
inline constexpr Vector VectorX{1, 0, 0};
inline constexpr Vector VectorY{0, 1, 0};
inline constexpr Vector VectorZ{0, 0, 1};
inline constexpr Vector VectorOne{1, 1, 1};

} // namespace Korvane
