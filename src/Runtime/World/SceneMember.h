#pragma once

#include "Host/Interface.h"
#include "Runtime/World/WorldSnapshot.h"

#include <string_view>

namespace Korvane::Runtime {

class Scene;

/// The scene's side of an entity. The game may hold on to one that is in no scene, before or after its time.
class SceneMember {
public:
    virtual ~SceneMember() = default;

    bool IsInScene() const { return Home != nullptr; }
    virtual void Enter(Scene& scene) { Home = &scene; }
    /// Lets go of everything that belongs to the scene or calls the game.
    virtual void Leave() { Home = nullptr; }

    virtual std::string_view GetKindName() const = 0;
    virtual void BeforePhysics() {}
    virtual void AfterPhysics() {}
    /// Once everything has moved.
    virtual void Observe() {}
    /// `blend` runs from 0 at the step before the last to 1 at the last.
    virtual void Show(WorldSnapshot& /*snapshot*/, float /*blend*/) const {}

protected:
    Scene* Home = nullptr;
};

} // namespace Korvane::Runtime
