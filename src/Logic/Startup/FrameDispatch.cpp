/*
 * Drives the game from the host's frame callbacks. Each callback advances its own scheduler first;
 * the update and physics callbacks then call the current handler. Replaced objects wait in
 * `Engine.Retired` and are released between these steps.
 */
#include "Logic/Startup/FrameDispatch.h"

namespace Korvane {
namespace {

constexpr int LoadingScreenCount = 7;

} // namespace

void FrameDispatch::MenuUpdate(double elapsedTime) {
    Advance(Engine.GameThread, elapsedTime);
    if (FrameHandler* handler = GetHandler())
        handler->Update(elapsedTime);
    // Waits until the handler has returned, so that a screen replaced during its own `Update` is
    // not destroyed while it still runs.
    Engine.Retired.Release();
}

void FrameDispatch::MenuUpdatePhysics(double elapsedTime) {
    // Counts steps, not seconds: only the game scheduler advances by the elapsed time.
    Advance(Engine.PhysicsThread, 1);
    if (FrameHandler* handler = GetHandler())
        handler->UpdatePhysics(elapsedTime);
}

void FrameDispatch::Advance(Scheduler& scheduler, double amount) {
    // What was replaced in an earlier callback goes first, and its threads with it.
    Engine.Retired.Release();
    scheduler.Select(amount);
}

// An active menu holds back the mission. The result is null when neither stands, so callers must
// test it.
FrameHandler* FrameDispatch::GetHandler() const {
    if (Game.MenuSystem.ActiveMenu)
        return Game.MenuSystem.ActiveMenu.Get();
    return Game.Racing.ActiveMission.Get();
}

void FrameDispatch::ResetScript() {
    Engine.ResetScript();
    Engine.Retired.Release();
}

void FrameDispatch::PrepareScript() {
    // A copy, since the function may set its successor.
    if (const auto prepare = Engine.PrepareScript)
        prepare();
}

// Picks a picture once, such as `LoadingScreen3.QVT`, and returns the same one until `ScriptMain`
// clears it.
TextureRef FrameDispatch::GeefMeHet() {
    if (!Engine.LoadingScreen) {
        const int number = Engine.Random.Between(1, LoadingScreenCount);
        Engine.LoadingScreen = Engine.Host.Video.Texture("Loading\\LoadingScreen" + std::to_string(number) + ".QVT");
    }
    return Engine.LoadingScreen;
}

std::string FrameDispatch::GetLoadingText() {
    return Game.Data.GetLoadingText();
}

} // namespace Korvane
