/*
 * Converts vectors and matrices between world units and Bullet's metres. Directions and axes only
 * change their type, while places, velocities and other lengths are also scaled by UnitsPerMetre.
 */
#pragma once

#include "Runtime/World/Geometry.h"

#include <btBulletDynamicsCommon.h>

// Bullet's defaults assume metres, so lengths change their unit on the way in and out.

namespace Korvane::Runtime {

inline btVector3 ToBullet(Vector direction) {
    return {direction.X, direction.Y, direction.Z};
}

inline Vector FromBullet(const btVector3& direction) {
    return {direction.x(), direction.y(), direction.z()};
}

inline btVector3 ToMetres(Vector units) {
    return ToBullet(units / UnitsPerMetre);
}

inline Vector FromMetres(const btVector3& metres) {
    return FromBullet(metres) * UnitsPerMetre;
}

// Bullet's matrix takes three vectors as its rows but keeps the axes in its columns, hence the
// transpose. Without it each rotation would come out reversed.
inline btTransform ToMetres(const Matrix34& matrix) {
    const btMatrix3x3 axes(ToBullet(matrix.Right), ToBullet(matrix.Up), ToBullet(matrix.Direction));
    return btTransform(axes.transpose(), ToMetres(matrix.Translation));
}

inline Matrix34 FromMetres(const btTransform& transform) {
    const btMatrix3x3& axes = transform.getBasis();
    return {FromBullet(axes.getColumn(0)), FromBullet(axes.getColumn(1)), FromBullet(axes.getColumn(2)),
            FromMetres(transform.getOrigin())};
}

} // namespace Korvane::Runtime
