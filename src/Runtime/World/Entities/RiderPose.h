#pragma once

#include "Runtime/World/Entities/VehicleLook.h"
#include "Runtime/World/Skeleton.h"

#include <optional>
#include <string_view>

namespace Korvane::Runtime {

enum class Gesture { PunchLeft, PunchRight, Throw, Relax, Wave, Cheer };

/// The gesture of an animation file such as "HitL.QVA", in any folder. Throws `HostError` for an unknown one.
Gesture FindGesture(std::string_view fileName);
/// 1 for "Characters\Player01". Throws `HostError` for an unknown model.
int FindRiderModel(std::string_view modelPath);

/// A gesture, played a number of times from a moment of the scene on.
struct Performance {
    Gesture Shown = Gesture::Relax;
    double Start = 0;
    int Count = -1; ///< -1 loops.
};

// The rider's joints in the world, at a time of the scene.
Skeleton PoseSeated(const VehicleShape& shape, Vector seat, const VehicleLook& look,
                    const std::optional<Performance>& performance, double time);
Skeleton PoseStanding(const Matrix34& ground, const std::optional<Performance>& performance, double time);

Skeleton Blend(const Skeleton& from, const Skeleton& to, float share);

} // namespace Korvane::Runtime
