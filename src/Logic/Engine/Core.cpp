#include "Logic/Engine/Core.h"

namespace Korvane {

Core::Core(const HostServices& host, const GameOptions& options)
    : Host(host), Options(options), Random(options.Seed), GameThread(1, Host.Console),
      PhysicsThread(TicksPerSecond, Host.Console), PostPhysicsThread(TicksPerSecond, Host.Console),
      InputThread(TicksPerSecond, Host.Console), Keys(Host.Input), Audio(Host, PhysicsThread), DebugLines(Host.Video),
      Components(Host.Console) {}

void Core::PlaySound(std::string_view wildcard) {
    // When nothing matches, the host reports the wildcard itself as missing.
    Audio.PlaySound(Host.Files.GetRandomFile(wildcard).value_or(std::string(wildcard)));
}

void Core::LoadScene(std::string_view sceneName, std::function<void()> prepare) {
    PrepareScript = std::move(prepare);
    Host.Scenes.LoadScript(sceneName);
}

void Core::ResetScript() {
    Print("ResetScript " + std::to_string(ResetFuncs.size()));
    for (const auto& cleanUp : std::exchange(ResetFuncs, {}))
        cleanUp();
    ResetFuncs.clear();
}

void Core::ResetSchedulers() {
    for (Scheduler* scheduler : {&GameThread, &PhysicsThread, &PostPhysicsThread, &InputThread})
        scheduler->Reset();
}

std::size_t Core::ThreadCount() const {
    return GameThread.ThreadCount() + PhysicsThread.ThreadCount() + PostPhysicsThread.ThreadCount() +
           InputThread.ThreadCount();
}

} // namespace Korvane
