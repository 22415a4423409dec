#pragma once

#include "Host/HostServices.h"
#include "Logic/Engine/Audio.h"
#include "Logic/Engine/ComponentRegistry.h"
#include "Logic/Engine/ConsoleCommands.h"
#include "Logic/Engine/DebugLines.h"
#include "Logic/Engine/FocusMute.h"
#include "Logic/Engine/GameOptions.h"
#include "Logic/Engine/KeyListeners.h"
#include "Logic/Engine/Slot.h"
#include "Logic/Utils/RandomSource.h"
#include "Logic/Utils/Scheduler.h"

namespace Korvane {

/// Physics steps, post-physics calls and input steps each count so many to a second.
inline constexpr int TicksPerSecond = 60;

/// What every other floor stands on: the host, the clocks, the keys and the scene protocol.
class Core {
public:
    Core(const HostServices& host, const GameOptions& options);

    void Print(std::string_view text) const { Host.Console.Print(text); }
    std::string Translate(std::string_view key) const { return Host.Texts.Translate(key); }
    /// Plays one of the files that match, such as "audio\Speech\Lap_*.wav".
    void PlaySound(std::string_view wildcard);
    /// Writes the setting "IntPause", which halts the physics steps.
    void SetPaused(bool paused) const { Host.Settings.Var("IntPause", paused ? 1 : 0); }

    /// Asks for a scene and for `prepare` to run once it stands. `prepare` outlives its author: it captures values.
    void LoadScene(std::string_view sceneName, std::function<void()> prepare);
    /// Runs and empties `ResetFuncs`.
    void ResetScript();

    /// Makes the four schedulers anew, which drops every waiting thread.
    void ResetSchedulers();
    std::size_t ThreadCount() const;

    const HostServices Host;
    const GameOptions Options;
    RandomSource Random;

    Scheduler GameThread;        ///< Counts seconds of frame time.
    Scheduler PhysicsThread;     ///< Counts physics steps, so it stands still in a pause.
    Scheduler PostPhysicsThread; ///< The same, after each step.
    Scheduler InputThread;       ///< Counts input steps, paused or not.

    KeyListeners Keys;
    Korvane::Audio Audio;
    Korvane::FocusMute FocusMute{Host.Settings};
    Korvane::DebugLines DebugLines;
    ComponentRegistry Components;
    ConsoleCommands Commands;

    /// The quick start: the game began with a race and no menu.
    bool Demo = false;
    /// Builds what a newly loaded scene needs. It stays set, so a reloaded scene is built the same way.
    std::function<void()> PrepareScript;
    /// The clean-ups of the scene that stands.
    std::vector<std::function<void()>> ResetFuncs;
    /// The picture of every loading screen, until it is cleared.
    TextureRef LoadingScreen;
    /// While set, it takes the typed characters.
    std::function<void(char)> ProcessChar;

    RetiredObjects Retired;
    /// For threads that must outlive whoever starts them.
    Scope Lifetime;
};

} // namespace Korvane
