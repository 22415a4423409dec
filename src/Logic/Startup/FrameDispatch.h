#pragma once

#include "Host/EntryPoints.h"
#include "Logic/Startup/Floors.h"

namespace Korvane {

/// Advances the schedulers, and hands each frame and physics step to the active screen or else to the mission.
class FrameDispatch final : public FrameEvents {
public:
    explicit FrameDispatch(Floors& game) : Game(game), Engine(game.Engine) {}

    void OnUpdate(double elapsedTime) override { MenuUpdate(elapsedTime); }
    void OnUpdatePhysics(double elapsedTime) override { MenuUpdatePhysics(elapsedTime); }
    void MenuUpdatePostPhysics(double) override { Advance(Engine.PostPhysicsThread, 1); }
    void MenuInput(double) override { Advance(Engine.InputThread, 1); }

    void ResetScript() override;
    void PrepareScript() override;
    TextureRef GeefMeHet() override;
    std::string GetLoadingText() override;

private:
    void MenuUpdate(double elapsedTime);
    void MenuUpdatePhysics(double elapsedTime);
    void Advance(Scheduler& scheduler, double amount);
    FrameHandler* GetHandler() const;

    Floors& Game;
    Core& Engine;
};

} // namespace Korvane
