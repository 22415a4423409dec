/*
 * Owns the members of one stage, passes each physics step on to them and collects what they show.
 * Callers add and remove entities through the EntityScene interface, while members reach the
 * physics through the scene that they entered.
 */
#pragma once

#include "Host/WorldService.h"
#include "Runtime/World/SceneMember.h"
#include "Runtime/World/Stage.h"

#include <map>
#include <memory>
#include <vector>

namespace Korvane::Runtime {

// Only declared here, so the destructor has to be defined where the type is complete.
class PhysicsWorld;
class WorldVehicle;

/// A stage and everything that moves on it.
class Scene final : public EntityScene {
public:
    explicit Scene(Stage stage);
    ~Scene() override;

    void AddEntity(const EntityRef& entity) override;
    void DestroyEntity(const EntityRef& entity) override;
    void AddGeometry(const DetectionBoxRef& box) override;
    EntityCallbackHandle AddEntityCallback(std::function<void(std::string_view, int)> callback) override;
    void DelEntityCallback(EntityCallbackHandle handle) override;

    void Step(float gravity);
    void Show(WorldSnapshot& snapshot, float blend) const;

    /// Simulated seconds.
    double GetTime(float blend = 1) const;
    const std::vector<std::shared_ptr<WorldVehicle>>& GetVehicles() const { return Vehicles; }
    /// Made when it is first needed, which in most menus is never.
    PhysicsWorld& GetPhysics();

    // Declared before Physics, which is built from it, and so destroyed after it.
    const Stage Setting;

private:
    void Add(const std::shared_ptr<SceneMember>& member);
    void Tell(void (SceneMember::*moment)());

    std::unique_ptr<PhysicsWorld> Physics;
    // May still hold members that have left, until the next step.
    std::vector<std::shared_ptr<SceneMember>> Members;
    std::vector<std::shared_ptr<WorldVehicle>> Vehicles;
    std::map<EntityCallbackHandle, std::function<void(std::string_view, int)>> Callbacks;
    // Only ever counts up, so a removed callback's handle isn't given out again.
    int CallbacksAdded = 0;
    int MembersAdded = 0;
    long Steps = 0;
};

} // namespace Korvane::Runtime
