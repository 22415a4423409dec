#pragma once

#include "Host/HostError.h"
#include "Host/Interface.h"
#include "Host/VideoService.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Korvane::Runtime {

/// The length of a physics step and of an input step, in seconds.
inline constexpr double StepSeconds = 1.0 / 60;

/// What stands between the machine and the player: a window, sound and devices.
/// This base has none of them, and is the frontend of a headless game.
class Frontend : public Interface {
public:
    virtual void OpenWindow(const WindowOptions&) {}
    virtual void OpenVideo(const VideoDeviceOptions&) {}
    virtual void OpenAudio() {}
    /// Whether the frontend plays the machine's voices and tells them when they have ended.
    virtual bool PlaysSound() const { return false; }

    /// Hands the machine what the devices did and returns the seconds since the last frame; none ends the game.
    virtual std::optional<double> BeginFrame() { return StepSeconds; }
    /// Shows the frame and makes it heard.
    virtual void EndFrame() {}
    /// Stays up while a scene loads.
    virtual void ShowLoadingScreen(const TextureRef& /*picture*/, std::string_view /*tip*/) {}

    virtual void Screenshot(const std::filesystem::path&) { throw HostError("a headless game has no picture"); }
    /// The address is an http or https one. False when no browser was asked to show it.
    virtual bool OpenBrowser(const std::string& /*address*/) { return false; }
};

} // namespace Korvane::Runtime
