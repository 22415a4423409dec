#pragma once

#include "Runtime/Frontend.h"

#include <chrono>
#include <memory>

namespace Korvane::Runtime {
class Machine;
}

namespace Korvane::Desktop {

class Controls;
class Display;
class Renderer;
class Speakers;

enum class Driver {
    Player, ///< Needs a display. Frames follow the clock.
    Script, ///< Ignores the devices, makes no sound, and draws only what somebody can see. Every frame is one step.
};

/// The game in a window. It must not outlive the machine.
class DesktopFrontend final : public Runtime::Frontend {
public:
    DesktopFrontend(Runtime::Machine& machine, Driver driver);
    ~DesktopFrontend() override;

    void OpenWindow(const WindowOptions& options) override;
    void OpenVideo(const VideoDeviceOptions& options) override;
    void OpenAudio() override;
    bool PlaysSound() const override { return Sound != nullptr; }

    std::optional<double> BeginFrame() override;
    void EndFrame() override;
    void ShowLoadingScreen(const TextureRef& picture, std::string_view tip) override;

    void Screenshot(const std::filesystem::path& file) override;
    bool OpenBrowser(const std::string& address) override;

private:
    using Clock = std::chrono::steady_clock;

    /// Opens the window if that is still to do.
    Renderer& GetRenderer();
    /// False when the window was closed.
    bool PollEvents();
    void ShowGame();
    void LetLoadingScreenBeRead();

    Runtime::Machine& Host;
    const bool Scripted;
    WindowOptions Wanted;
    std::unique_ptr<Display> Screen;
    std::unique_ptr<Renderer> Picture;
    std::unique_ptr<Controls> Devices;
    std::unique_ptr<Speakers> Sound;
    Clock::time_point FrameStart = Clock::now();
    Clock::time_point NextPicture;
};

} // namespace Korvane::Desktop
