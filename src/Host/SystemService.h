#pragma once

#include "Host/Interface.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Korvane {

enum class Platform { Win32, Android, IOS, WindowsPhone8, Wii, N3DS, PS3 };

/// The machine that the game runs on, and its frame loop.
class SystemService : public Interface {
public:
    virtual Platform GetPlatform() const = 0;
    virtual bool IsSlowDevice() const = 0;
    /// An English name, such as "French".
    virtual std::string GetSystemLanguage() const = 0;
    virtual std::size_t GetKilobytesInUse() const = 0;

    /// Runs one frame with its callbacks. False ends the program.
    virtual bool DoFrame() = 0;
    /// Makes the next `DoFrame` return false.
    virtual void Exit() = 0;
    /// Opens the page in the system's browser and returns at once. The scheme may be left out.
    virtual void OpenWebsite(std::string_view address) = 0;

    /// The player leaves the shop, or a screen for a lobby.
    virtual void ScrapClose() {}

    // Moments of start-up that a host may act on.
    virtual void SetDebug(bool /*enabled*/) {}
    virtual void SetWarningLevel(int /*level*/) {}
    virtual void LoadOptions() {}
    virtual void CreateEngine() {}
    virtual void CreateFileCache() {}
    virtual void ActivateResourceBarrier() {}
    virtual void LoadHomeMenu() {}
    virtual void LoadRacingHudFunctions() {}

    bool Win32() const { return GetPlatform() == Platform::Win32; }
    bool Wii() const { return GetPlatform() == Platform::Wii; }
    bool N3DS() const { return GetPlatform() == Platform::N3DS; }
    bool PS3() const { return GetPlatform() == Platform::PS3; }
    bool TouchInput() const {
        const Platform platform = GetPlatform();
        return platform == Platform::IOS || platform == Platform::Android || platform == Platform::WindowsPhone8;
    }
};

} // namespace Korvane
