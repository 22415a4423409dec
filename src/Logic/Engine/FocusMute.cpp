#include "Logic/Engine/FocusMute.h"

namespace Korvane {

void FocusMute::Mute() {
    if (!Pending)
        Pending = Volumes{Settings.GetVar("MusicVolume"), Settings.GetVar("FXVolume")};
    Settings.Var("MusicVolume", 0);
    Settings.Var("FXVolume", 0);
}

void FocusMute::Restore() {
    if (!Pending)
        return;
    Settings.Var("MusicVolume", Pending->OldMusicVolume);
    Settings.Var("FXVolume", Pending->OldFXVolume);
    Pending.reset();
}

std::optional<double> FocusMute::GetMusicVolume() const {
    return Pending ? ToNumber(Pending->OldMusicVolume) : Settings.GetNumber("MusicVolume");
}

void FocusMute::SetVolumes(double effects, double music) {
    const bool muted = Pending.has_value();
    Pending.reset();
    Settings.Var("FXVolume", effects);
    Settings.Var("MusicVolume", music);
    // The file keeps what the player chose, not the silence.
    Settings.ConfigSave();
    if (muted)
        Mute();
}

} // namespace Korvane
