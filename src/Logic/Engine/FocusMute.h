#pragma once

#include "Host/SettingsService.h"

namespace Korvane {

/// Silences the game while its window is in the background, through the two volume settings. Meanwhile it keeps
/// the volumes that the player has, which is what the screens show, change and save: they reach the settings
/// through here.
class FocusMute {
public:
    explicit FocusMute(SettingsService& settings) : Settings(settings) {}

    void Mute();
    void Restore();

    /// The setting as the player has it, though a volume reads 0 while muted.
    std::optional<double> GetNumber(std::string_view setting) const;
    /// Sets it as the player has it. While muted, a volume is heard once the window is back.
    void Var(std::string_view setting, double value);
    /// Saves the settings with the player's volumes, not the silence.
    void ConfigSave();
    /// Sets and saves the player's volumes.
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
