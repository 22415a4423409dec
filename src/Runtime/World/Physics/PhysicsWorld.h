#pragma once

#include "Runtime/World/Stage.h"

#include <memory>

class btDynamicsWorld;

namespace Korvane::Runtime {

/// What the settings "WorldGravity" -500 and "physicsstep" 0.7 come to, in units a second squared.
inline constexpr float UsualGravity = 245;

/// The rigid bodies of one scene, with its ground and its solid scenery. It must outlive them, and the stage it.
class PhysicsWorld {
public:
    explicit PhysicsWorld(const Stage& stage);
    ~PhysicsWorld();

    /// Downwards.
    float GetGravity() const { return Gravity; }
    void SetGravity(float gravity);
    void Step();

    const Stage& GetStage() const { return Setting; }
    btDynamicsWorld& GetDynamics();

private:
    struct Simulation;

    const Stage& Setting;
    float Gravity = 0;
    std::unique_ptr<Simulation> Bullet;
};

} // namespace Korvane::Runtime
