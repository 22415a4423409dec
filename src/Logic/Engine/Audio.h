#pragma once

#include "Host/HostServices.h"
#include "Logic/Utils/Event.h"
#include "Logic/Utils/Scheduler.h"

namespace Korvane {

/// Plays sound effects and fades the music.
class Audio {
public:
    Audio(const HostServices& host, Scheduler& physicsThread);

    /// Hands `loaded` the sound, a member of the effects group, once the host has loaded it.
    void CreateSound(std::string_view fileName, bool spatial, std::function<void(const SoundRef&)> loaded);
    void PlaySound(std::string_view fileName);
    /// Full volume within `min` of the camera, silent beyond `max`.
    void PlaySound3D(std::string_view fileName, Vector position, float min, float max);
    void Pause();
    void Resume();

    /// Fades to `value` times the setting "MusicVolume".
    void FadeMusicVolume(double value);

    /// The sounds that `Pause` and `Resume` act on.
    std::vector<SoundRef> TempSounds;
    Event PausedEvent;
    SoundGroup& FXGroup;
    SoundGroup& MusicGroup;

private:
    Thread FadeMusic(double value);

    const HostServices& Host;
    Scheduler& PhysicsThread;
    SchedulerThread MusicFade;
    Scope Lifetime;
};

} // namespace Korvane
