/*
 * Plays the game's voices, music and engines through SDL's mixer. Update sets the music's volume,
 * hands the engines' notes to the EngineMixer, drops voices that have ended and then starts new
 * ones. VoiceOnChannel ties each sounding voice to its channel, and Sounds keeps what has been
 * loaded. The engines take no channels: the mixer's post-mix hook adds them to the finished mix.
 */
#include "Desktop/Sound/Speakers.h"

#include "Runtime/Machine.h"

#include <alsa/asoundlib.h>

namespace Korvane::Desktop {
namespace {

using Runtime::VoiceState;

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Channels = 24;
constexpr int MusicChannel = 0;
constexpr int Forever = -1;

int ToMixerVolume(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

// The cast holds because Device opens the mixer with stereo floats and allows no other format.
void FinishMix(void* engines, Uint8* bytes, int length) {
    static_cast<EngineMixer*>(engines)->FinishMix(
        {reinterpret_cast<StereoSample*>(bytes), length / sizeof(StereoSample)});
}

int FindFreeChannel(const std::map<int, std::shared_ptr<Runtime::Voice>>& taken) {
    int channel = MusicChannel + 1;
    // Takes the lowest gap: with 1 and 3 taken, 2. The result can reach Channels, which Start
    // checks.
    while (taken.contains(channel))
        ++channel;
    return channel;
}

/// ALSA writes every step of a failed opening to standard error, and the game reports that failure in its own words.
/// ALSA's errors after the opening reach the terminal as usual.
class QuietAlsa {
public:
    QuietAlsa() { snd_lib_error_set_handler(Ignore); }
    ~QuietAlsa() { snd_lib_error_set_handler(nullptr); }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}
};

} // namespace

Speakers::Device::Device() {
    const QuietAlsa opening;
    constexpr int Stereo = 2;
    constexpr int ExactFormat = 0;
    if (!Audio.IsRunning() ||
        Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, Stereo, BufferSamples, nullptr, ExactFormat) != 0)
        FailWithSdlError("there is no sound device");
    Mix_AllocateChannels(Channels);
}

// Output is built before Engines, since loading a sound converts it to the format of the open
// device.
Speakers::Speakers(Runtime::Machine& machine)
    : Host(machine), Engines(LoadSamples("audio/Engines/Bike.wav"), LoadSamples("audio/Engines/Quad.wav")) {
    Mix_SetPostMix(FinishMix, &Engines);
    // The music is silent until the first Update sets its real volume.
    Mix_Volume(MusicChannel, 0);
    if (Mix_Chunk* music = Load("audio/Music.wav"))
        Mix_PlayChannel(MusicChannel, music, Forever);
}

Speakers::~Speakers() {
    // The device's thread must stop calling into Engines before they are destroyed.
    Mix_SetPostMix(nullptr, nullptr);
}

void Speakers::Update() {
    const Runtime::WorldSnapshot world = Host.GetSnapshot();
    const Vector listener = world.Camera.Matrix.Translation;
    Mix_Volume(MusicChannel, ToMixerVolume(Host.Audio.GetMusicGroup().GetVolume()));
    Engines.SetNotes(ListenToEngines(world, Host.IsPaused() ? 0 : Host.Audio.GetFXGroup().GetVolume()));

    // Goes first, so that channels freed here can take new voices in the same frame.
    std::erase_if(VoiceOnChannel, [&](const auto& pair) { return !Follow(*pair.second, pair.first, listener); });
    for (const VoiceRef& voice : Host.Audio.GetVoices()) {
        const bool started =
            std::ranges::any_of(VoiceOnChannel, [&](const auto& pair) { return pair.second == voice; });
        if (!started && voice->GetState() == VoiceState::Playing)
            Start(voice, listener);
    }
}

void Speakers::Start(const VoiceRef& voice, Vector listener) {
    const int channel = FindFreeChannel(VoiceOnChannel);
    Mix_Chunk* sound = Load(voice->FileName);
    // With no sound or no free channel, the voice ends at once instead of waiting.
    if (!sound || channel >= Channels)
        return voice->Finish();
    Mix_Volume(channel, ToMixerVolume(voice->GetGain(listener)));
    Mix_PlayChannel(channel, sound, voice->IsLooping() ? Forever : 0);
    VoiceOnChannel[channel] = voice;
}

bool Speakers::Follow(Runtime::Voice& voice, int channel, Vector listener) {
    // A paused channel still counts as playing, so a pause does not end the voice.
    if (voice.GetState() == VoiceState::Destroyed || !Mix_Playing(channel)) {
        Mix_HaltChannel(channel);
        voice.Finish();
        return false;
    }
    if (voice.GetState() == VoiceState::Paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
    Mix_Volume(channel, ToMixerVolume(voice.GetGain(listener)));
    return true;
}

Mix_Chunk* Speakers::Load(const std::string& fileName) {
    // The empty entry goes in before the file is read, so a failure is remembered and neither
    // retried nor warned of again.
    const auto [sound, isNew] = Sounds.try_emplace(fileName);
    if (!isNew)
        return sound->second.get();
    if (const auto bytes = Host.Files.All.Read(fileName))
        sound->second.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), true));
    if (!sound->second)
        Host.Console.Warn("cannot play the sound " + fileName);
    return sound->second.get();
}

std::vector<StereoSample> Speakers::LoadSamples(const std::string& fileName) {
    const Mix_Chunk* sound = Load(fileName);
    if (!sound)
        return {};
    // The mixer has already converted abuf to stereo floats, 8 bytes a pair: 80000 bytes make
    // 10000 samples.
    const auto* samples = reinterpret_cast<const StereoSample*>(sound->abuf);
    return {samples, samples + sound->alen / sizeof(StereoSample)};
}

} // namespace Korvane::Desktop
