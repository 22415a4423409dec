#pragma once

#include "Host/SettingsService.h"

namespace Korvane {

/// Silences the game while its window is in the background, through the two volume settings. Meanwhile it keeps
/// the volumes that the player has, which the sound switch shows and changes.
class FocusMute {
public:
    explicit FocusMute(SettingsService& settings) : Settings(settings) {}

    void Mute();
    void Restore();

    /// The player's music volume, though the setting reads 0 while muted.
    std::optional<double> GetMusicVolume() const;
    /// Sets and saves the player's volumes. While muted, they are heard once the window is back.
    void SetVolumes(double effects, double music);

private:
    struct Volumes {
        std::string OldMusicVolume;
        std::string OldFXVolume;
    };

    SettingsService& Settings;
    std::optional<Volumes> Pending;
};

} // namespace Korvane
