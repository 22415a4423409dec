/*
 * Builds matrices with square axes from a position and rough directions; LookingAt and Blend
 * prepare their directions and leave the squaring to Standing.
 */
#include "Runtime/World/Geometry.h"

namespace Korvane::Runtime {

Matrix34 Standing(Vector position, Vector forward, Vector up) {
    up = up.Normalize();
    const Vector right = forward.Cross(up).Normalize();
    return {right, up, right.Cross(up), position};
}

Matrix34 LookingAt(Vector eye, Vector target) {
    const Vector forward = eye.DirectionTo(target);
    // This up is already square to forward, so Standing keeps forward exact.
    return Standing(eye, forward, forward.Cross(VectorY).Cross(forward));
}

Matrix34 Blend(const Matrix34& from, const Matrix34& to, float share) {
    // Direction points backwards, hence the minus.
    return Standing(Mix(from.Translation, to.Translation, share), -Mix(from.Direction, to.Direction, share),
                    Mix(from.Up, to.Up, share));
}

} // namespace Korvane::Runtime
