#include "Logic/Engine/FocusMute.h"

namespace Korvane {
namespace {

/// The volume of that setting among those kept while muted; null for any other setting.
template <typename Volumes>
auto* FindVolume(Volumes& volumes, std::string_view setting) {
    if (EqualIgnoringCase(setting, "MusicVolume"))
        return &volumes.OldMusicVolume;
    return EqualIgnoringCase(setting, "FXVolume") ? &volumes.OldFXVolume : nullptr;
}

} // namespace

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

std::optional<double> FocusMute::GetNumber(std::string_view setting) const {
    const std::string* kept = Pending ? FindVolume(*Pending, setting) : nullptr;
    return kept ? ToNumber(*kept) : Settings.GetNumber(setting);
}

void FocusMute::Var(std::string_view setting, double value) {
    if (std::string* kept = Pending ? FindVolume(*Pending, setting) : nullptr)
        *kept = ToText(value);
    else
        Settings.Var(setting, value);
}

void FocusMute::ConfigSave() {
    if (!Pending) {
        Settings.ConfigSave();
        return;
    }
    Restore();
    Settings.ConfigSave();
    Mute();
}

void FocusMute::SetVolumes(double effects, double music) {
    Var("FXVolume", effects);
    Var("MusicVolume", music);
    ConfigSave();
}

} // namespace Korvane
