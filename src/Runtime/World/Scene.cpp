/*
 * Keeps the members of a scene and moves them on in a fixed order: before physics, physics, after
 * physics, jostling between vehicles, and observing. A member that leaves is skipped at once but
 * stays in the list until the next step begins, so members may come and go from inside these
 * calls.
 */
#include "Runtime/World/Scene.h"

#include "Runtime/World/Entities/Jostling.h"
#include "Runtime/World/Entities/WorldVehicle.h"
#include "Runtime/World/Geometry.h"
#include "Runtime/World/Physics/PhysicsWorld.h"

namespace Korvane::Runtime {

Scene::Scene(Stage stage) : Setting(std::move(stage)) {}

// Members may outlive the scene, so each must let go of it while its physics still exists. Those
// that left since the last step are told to leave a second time.
Scene::~Scene() {
    for (const auto& member : Members)
        member->Leave();
}

void Scene::AddEntity(const EntityRef& entity) {
    Add(std::dynamic_pointer_cast<SceneMember>(entity));
}

void Scene::AddGeometry(const DetectionBoxRef& box) {
    Add(std::dynamic_pointer_cast<SceneMember>(box));
}

void Scene::Add(const std::shared_ptr<SceneMember>& member) {
    if (!member || member->IsInScene())
        return;
    // A member that left and came back between two steps is still listed, and a second entry would
    // have it told everything twice.
    if (std::ranges::find(Members, member) == Members.end())
        Members.push_back(member);
    if (auto vehicle = std::dynamic_pointer_cast<WorldVehicle>(member))
        Vehicles.push_back(std::move(vehicle));
    member->Enter(*this);

    const int id = MembersAdded++;
    // Works on a copy, because a callback may add or remove callbacks. One removed by an earlier
    // callback is skipped, and one just added waits for the next member.
    for (const auto& [handle, callback] : std::map(Callbacks))
        if (Callbacks.contains(handle))
            callback(member->GetKindName(), id);
}

void Scene::DestroyEntity(const EntityRef& entity) {
    if (const auto member = std::dynamic_pointer_cast<SceneMember>(entity))
        member->Leave();
    std::erase(Vehicles, entity);
}

EntityCallbackHandle Scene::AddEntityCallback(std::function<void(std::string_view, int)> callback) {
    return Callbacks.emplace(EntityCallbackHandle{CallbacksAdded++}, std::move(callback)).first->first;
}

void Scene::DelEntityCallback(EntityCallbackHandle handle) {
    Callbacks.erase(handle);
}

void Scene::Step(float gravity) {
    // Members that have left are dropped only here, since they may leave from inside their own callbacks.
    std::erase_if(Members, [](const auto& member) { return !member->IsInScene(); });
    Steps++;
    Tell(&SceneMember::BeforePhysics);
    if (Physics) {
        Physics->SetGravity(gravity);
        Physics->Step();
    }
    Tell(&SceneMember::AfterPhysics);
    Jostle(Vehicles);
    Tell(&SceneMember::Observe);
}

// Goes by index, because a member may add others and so move the list's storage. Those added are
// reached in the same pass.
void Scene::Tell(void (SceneMember::*moment)()) {
    for (std::size_t i = 0; i < Members.size(); i++)
        if (Members[i]->IsInScene())
            (*Members[i].*moment)();
}

void Scene::Show(WorldSnapshot& snapshot, float blend) const {
    snapshot.Circuit = Setting.Circuit;
    snapshot.Time = GetTime(blend);
    for (std::size_t i = 0; i < Members.size(); i++)
        if (Members[i]->IsInScene())
            Members[i]->Show(snapshot, blend);
}

double Scene::GetTime(float blend) const {
    // After 3 steps a blend of 0.5 gives 2.5 steps' time. Before the first step the result would
    // be negative, so it is held at 0.
    return std::max(0.0, static_cast<double>(Steps - 1) + blend) * StepTime;
}

PhysicsWorld& Scene::GetPhysics() {
    if (!Physics)
        Physics = std::make_unique<PhysicsWorld>(Setting);
    return *Physics;
}

} // namespace Korvane::Runtime
