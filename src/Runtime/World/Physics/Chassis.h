#pragma once

#include "Runtime/World/Physics/PhysicsWorld.h"
#include "Runtime/World/Physics/RigidBody.h"

namespace Korvane::Runtime {

struct Controls {
    float Throttle = 0; ///< From 0 to 1, as is the brake.
    float Brake = 0;
    float Steer = 0; ///< From -1 (left) to 1 (right).
    bool Boost = false;
};

/// A boost has no meter. Its price is a wider turning circle.
inline constexpr float BoostSpeedFactor = 1.22F;
inline constexpr float BoostTurnFactor = 0.72F;
/// How far the wheels can drop below their place at rest, and rise above it.
inline constexpr float SuspensionTravel = 1.5F;

/// A vehicle on its wheels. Bullet moves it and stops it at trees; the handling alone turns it, so it never
/// overturns and lands every jump upright.
class Chassis {
public:
    Chassis(PhysicsWorld& world, const VehicleDefinition& definition, const Matrix34& matrix);

    /// Before the world's step.
    void Drive(const Controls& controls);
    /// After it. Gives the speed that a collision with scenery took away.
    float Settle();

    Matrix34 GetMatrix() const;
    Vector GetVelocity() const { return Velocity; }
    void SetVelocity(Vector velocity) { Velocity = velocity; }
    void Shift(Vector offset) { Position += offset; }

private:
    /// The ground under the wheels.
    struct Footing {
        float Height = 0;
        Vector Gradient;     ///< Level; it points uphill.
        float Roughness = 0; ///< From 0 on the road to 1 well off it.
        std::optional<float> RoadHeading;
        float RoadSide = 0; ///< 1 right of the road's middle, -1 left of it.
    };

    Footing FeelGround() const;
    bool IsOnGround() const { return Position.Y - Ground.Height < SuspensionTravel; }
    void Turn(const Controls& controls, float speed);
    float GetSteeringHelp() const;
    float GetAcceleration(const Controls& controls, float speed) const;
    float GetSpringAcceleration() const;
    void BottomOut();

    PhysicsWorld& World;
    VehicleShape Shape;
    VehicleTuning Tuning;
    RigidBody Bumper;

    Vector Position;
    Vector Velocity;
    Vector Up;
    float Heading;
    float Steering = 0;
    Footing Ground;
};

} // namespace Korvane::Runtime
