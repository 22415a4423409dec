#pragma once

#include "Host/Matrix34.h"
#include "Runtime/World/Skeleton.h"
#include "Runtime/World/Track.h"
#include "Runtime/World/VehicleDefinition.h"

#include <array>
#include <memory>
#include <vector>

// What the world looks and sounds like at one moment. Every place is in the world's frame.

namespace Korvane::Runtime {

struct CameraView {
    Matrix34 Matrix;       ///< It looks against `Direction`.
    float FieldOfView = 1; ///< Vertical, in radians.
};

struct WheelView {
    Matrix34 Matrix; ///< At the hub, steered and spun. The axle is `Right`.
    bool OnGround = true;
};

struct VehicleView {
    int ID = 0; ///< The same for as long as the vehicle lives, and never used again.
    std::shared_ptr<const VehicleDefinition> Definition;
    int Skin = 0;
    bool Followed = false; ///< By the camera.

    Matrix34 Body;        ///< The frame of the definition's shape, with lean and suspension.
    float SteerAngle = 0; ///< Of the handlebar, in radians; positive is right.
    /// Front and rear. On a quad these are the left ones, and the right front and rear follow.
    std::array<WheelView, 4> Wheels;
    int WheelCount = 2;

    Vector Velocity;
    int Gear = 1;
    float Revs = 0; ///< From 0 (idling) to 1.
    float Throttle = 0;
    float Volume = 0;
    float Slide = 0; ///< From 0 (rolling cleanly) to 1.
    bool OnGround = true;
    bool OnRoad = true;
    bool Boosting = false;
};

struct RiderView {
    int Model = 1; ///< From 1 to 9, as in "Player01".
    int Skin = 0;
    bool Thrown = false;
    Skeleton Pose;
};

enum class MeshKind {
    PhotoCamera,      ///< Floats: it fills the box below, before its matrix scales it.
    CheckpointMarker, ///< Its matrix is that of a gate.
};
inline constexpr Vector PhotoCameraCenter{0, 32, 0};
inline constexpr Vector PhotoCameraExtents{18, 13, 13};

struct MeshView {
    MeshKind Kind = MeshKind::PhotoCamera;
    Matrix34 Matrix;
};

/// The glow round a photo camera, which is the only effect. Its middle is `PhotoCameraCenter` in this matrix.
struct EffectView {
    Matrix34 Matrix;
};

/// Hidden things are left out. What a garage preview shows is among the vehicles and riders.
struct WorldSnapshot {
    /// Null in a menu scene, whose ground is level at height 0.
    std::shared_ptr<const Track> Circuit;
    bool Bare = false; ///< The scene has no view of its own, and there is nothing to see in it.
    double Time = 0;   ///< Simulated seconds since the scene was loaded; it slows and stops with the physics.
    CameraView Camera;
    std::vector<VehicleView> Vehicles;
    std::vector<RiderView> Riders;
    std::vector<MeshView> Meshes;
    std::vector<EffectView> Effects;
};

} // namespace Korvane::Runtime
