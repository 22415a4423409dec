#include "Logic/Engine/Audio.h"

#include "Logic/Utils/Formatting.h"
#include "Logic/Utils/Numbers.h"

namespace Korvane {
namespace {

constexpr int TicksPerFadeStep = 3;
constexpr double FadeStep = 0.1;

bool SoundAlike(double first, double second) {
    // Without the second test a fade towards a value like 0.125 could stay on the wrong side of the rounding.
    return Round(first, 2) == Round(second, 2) || std::abs(first - second) < 1e-4;
}

void PlayOnce(const SoundRef& sound) {
    sound->Play(false, [sound] { sound->Destroy(); });
}

} // namespace

Audio::Audio(const HostServices& host, Scheduler& physicsThread)
    : FXGroup(host.Audio.GetFXGroup()), MusicGroup(host.Audio.GetMusicGroup()), Host(host),
      PhysicsThread(physicsThread) {}

void Audio::CreateSound(std::string_view fileName, bool spatial, std::function<void(const SoundRef&)> loaded) {
    Host.Audio.CreateSound(fileName, spatial, Lifetime.Guard([this, loaded = std::move(loaded)](const SoundRef& sound) {
        FXGroup.Add(sound);
        loaded(sound);
    }));
}

void Audio::PlaySound(std::string_view fileName) {
    CreateSound(fileName, false, PlayOnce);
}

void Audio::PlaySound3D(std::string_view fileName, Vector position, float min, float max) {
    CreateSound(fileName, true, [=](const SoundRef& sound) {
        sound->SetMinMaxDistance(min, max);
        sound->Set3DAttributes(position, VectorZero);
        PlayOnce(sound);
    });
}

void Audio::Pause() {
    for (const SoundRef& sound : TempSounds)
        sound->Pause();
}

void Audio::Resume() {
    for (const SoundRef& sound : TempSounds)
        sound->Play(false);
}

void Audio::FadeMusicVolume(double value) {
    PhysicsThread.Stop(MusicFade);
    MusicFade = PhysicsThread.Spawn(Lifetime, [this, value] { return FadeMusic(value); });
}

Thread Audio::FadeMusic(double value) {
    const auto target = [&] { return value * Host.Settings.GetNumber("MusicVolume").value_or(1); };
    double volume = MusicGroup.GetVolume();
    while (!SoundAlike(volume, target())) {
        MusicGroup.SetVolume(static_cast<float>(volume));
        volume = Lerp(volume, target(), FadeStep);
        co_await Wait(TicksPerFadeStep);
    }
    MusicGroup.SetVolume(static_cast<float>(target()));
}

} // namespace Korvane
