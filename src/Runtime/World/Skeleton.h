#pragma once

#include "Host/Matrix34.h"

#include <array>
#include <cstddef>

namespace Korvane::Runtime {

enum class Joint {
    Pelvis,
    Neck,
    Head, ///< The middle of the helmet.
    LeftShoulder,
    LeftElbow,
    LeftWrist,
    RightShoulder,
    RightElbow,
    RightWrist,
    LeftHip,
    LeftKnee,
    LeftAnkle,
    RightHip,
    RightKnee,
    RightAnkle,
};
inline constexpr std::size_t JointCount = 15;

/// The pose of a rider, who is about 18 units tall.
struct Skeleton {
    static constexpr float SpineLength = 5.6F;
    static constexpr float NeckLength = 1.7F;
    static constexpr float ShoulderWidth = 4.2F;
    static constexpr float HipWidth = 2.4F;
    static constexpr float ArmBoneLength = 3.2F;
    static constexpr float LegBoneLength = 4.3F;
    static constexpr float HelmetRadius = 1.5F;

    std::array<Vector, JointCount> Joints;
    Matrix34 Torso; ///< At the pelvis, with `Up` along the spine. The chest faces against `Direction`.
    Matrix34 Head;  ///< At the head's joint. The face looks against `Direction`.

    Vector& operator[](Joint joint) { return Joints[static_cast<std::size_t>(joint)]; }
    Vector operator[](Joint joint) const { return Joints[static_cast<std::size_t>(joint)]; }
};

} // namespace Korvane::Runtime
