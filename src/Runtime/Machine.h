#pragma once

#include "Host/EntryPoints.h"
#include "Host/HostServices.h"
#include "Runtime/ConsoleLog.h"
#include "Runtime/Files/DataFolders.h"
#include "Runtime/Files/MountedFiles.h"
#include "Runtime/Frontend.h"
#include "Runtime/Input/InputRouter.h"
#include "Runtime/Layout/LayoutRuntime.h"
#include "Runtime/Network/Sockets.h"
#include "Runtime/Platform/LocalSteam.h"
#include "Runtime/Platform/SaveMemory.h"
#include "Runtime/SceneRequests.h"
#include "Runtime/SettingsStore.h"
#include "Runtime/SoundRequests.h"
#include "Runtime/StepClock.h"
#include "Runtime/Translations.h"
#include "Runtime/VideoState.h"
#include "Runtime/World/RaceWorld.h"

#include <chrono>

namespace Korvane::Runtime {

struct MachineOptions {
    Platform Target = Platform::Win32;
    std::filesystem::path SaveFolder;
    std::vector<std::filesystem::path> DataFolders{AssetFolder(), GeneratedFolder()};
    std::uint32_t Seed = 1;
    bool Verbose = false;
    bool SlowDevice = false;
    std::string SystemLanguage = "English";
};

/// The host: its services, and the frame loop that drives them and the game.
class Machine final : public SystemService {
    Frontend Headless;
    Frontend* Front = &Headless;

public:
    explicit Machine(MachineOptions options);

    HostServices GetServices();
    /// The game that the machine calls back. It must be taken off, with null, before it is destroyed.
    void Attach(EntryPoints* game);
    /// Without one the machine is headless.
    void SetFrontend(Frontend& frontend) { Front = &frontend; }
    Frontend& GetFrontend() { return *Front; }

    Platform GetPlatform() const override { return Options.Target; }
    bool IsSlowDevice() const override { return Options.SlowDevice; }
    std::string GetSystemLanguage() const override { return Options.SystemLanguage; }
    std::size_t GetKilobytesInUse() const override;
    bool DoFrame() override;
    void Exit() override { Exiting = true; }
    void OpenWebsite(std::string_view address) override;

    /// The frame itself, without the frontend.
    void Advance(double seconds);
    /// Simulated seconds since the start.
    double GetTime() const { return Time; }
    /// The world as it is to be drawn and heard now.
    WorldSnapshot GetSnapshot() const { return World.GetSnapshot(PhysicsClock.GetFraction()); }
    bool IsPaused() const;
    bool IsExiting() const { return Exiting; }

    const MachineOptions Options;
    MountedFiles Files;
    ConsoleLog Console;
    SettingsStore Settings;
    Translations Texts;
    LayoutRuntime Layouts;
    InputRouter Input;
    VideoState Video;
    SoundRequests Audio;
    SceneRequests Scenes;
    RaceWorld World;
    Sockets Network{Console};
    LocalSteam Steam{Console};
    SaveMemory NAND{Files.Saves, Console};

    /// Runs before every frame, after the devices have been read.
    std::function<void()> BetweenFrames;

private:
    /// The player's key map, on a target whose game leaves the human's brake and boost to the host; null elsewhere.
    ActionPressure GetPlayerKeyMap() const;
    void ShowOnConsole(std::string_view line);
    void ChangeScene(FrameEvents& game, std::string sceneName);
    void StepInput(FrameEvents& game, double seconds);
    void StepPhysics(FrameEvents& game, double seconds);
    void WatchFiles();

    EntryPoints* Game = nullptr;
    StepClock InputClock;
    StepClock PhysicsClock;
    double Time = 0;
    bool Exiting = false;
    std::chrono::steady_clock::time_point NextFileWatch;
};

} // namespace Korvane::Runtime
