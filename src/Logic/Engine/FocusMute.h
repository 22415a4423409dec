#pragma once

#include "Host/SettingsService.h"

namespace Korvane {

/// Silences the game while its window is in the background, through the two volume settings.
class FocusMute {
public:
    explicit FocusMute(SettingsService& settings) : Settings(settings) {}

    void Mute();
    void Restore();

private:
    struct Volumes {
        std::string OldMusicVolume;
        std::string OldFXVolume;
    };

    SettingsService& Settings;
    std::optional<Volumes> Pending;
};

} // namespace Korvane
