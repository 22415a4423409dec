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

} // namespace Korvane
