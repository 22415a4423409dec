#pragma once

#include <cmath>
#include <concepts>
#include <numbers>

namespace Korvane {

// clang-format off
template <class T> constexpr T Inc(T x) { return x + 1; }
template <class T> constexpr T Dec(T x) { return x - 1; }
template <class T> constexpr T Add(T x, T y) { return x + y; }
template <class T> constexpr T Sub(T x, T y) { return x - y; }
template <class T> constexpr T Mul(T x, T y) { return x * y; }
template <class T> constexpr T Div(T x, T y) { return x / y; }
template <class T> constexpr T Min(T x, T y) { return y < x ? y : x; }
template <class T> constexpr T Max(T x, T y) { return x < y ? y : x; }
template <class T> constexpr T ClampMin(T x, T low) { return Max(x, low); }
template <class T> constexpr T ClampMax(T x, T high) { return Min(x, high); }
template <class T> constexpr T ClampMinMax(T x, T low, T high) { return ClampMax(ClampMin(x, low), high); }
// clang-format on

/// The remainder with the divisor's sign: Mod(-1, 5) is 4.
template <std::integral T>
constexpr T Mod(T x, T y) {
    return (x % y + y) % y;
}

template <std::floating_point T>
T Mod(T x, T y) {
    return x - std::floor(x / y) * y;
}

template <class T>
constexpr T IncMod(T x, T divisor) {
    return Mod(Inc(x), divisor);
}

template <class T>
constexpr T DecMod(T x, T divisor) {
    return Mod(Dec(x), divisor);
}

/// Blends numbers, vectors or colours; `t` is not clamped.
template <class T, std::floating_point Fraction>
constexpr T Lerp(T from, T to, Fraction t) {
    return static_cast<T>(from + (to - from) * t);
}

/// Rises from 0 to 1 along half a sine wave.
inline double HalfSineInterpolate(double t) {
    return (std::sin((1.5 + t) * std::numbers::pi) + 1) / 2;
}

} // namespace Korvane
