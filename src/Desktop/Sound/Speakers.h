#pragma once

#include "Desktop/Sdl.h"
#include "Desktop/Sound/EngineMixer.h"

#include <SDL_mixer.h>

#include <map>

namespace Korvane::Runtime {
class Machine;
class Voice;
} // namespace Korvane::Runtime

namespace Korvane::Desktop {

/// Makes the game heard: its sounds, the engines and the music.
class Speakers {
public:
    /// Throws `HostError` when there is no sound device.
    explicit Speakers(Runtime::Machine& machine);
    ~Speakers();

    /// Once a frame.
    void Update();

private:
    using VoiceRef = std::shared_ptr<Runtime::Voice>;

    /// Keeps SDL's mixer open.
    struct Device {
        Device();
        ~Device() { Mix_CloseAudio(); }

        Subsystem Audio{SDL_INIT_AUDIO};
    };

    /// Null, and reported the first time, when the file is missing or holds no sound.
    Mix_Chunk* Load(const std::string& fileName);
    std::vector<StereoSample> LoadSamples(const std::string& fileName);
    void Start(const VoiceRef& voice, Vector listener);
    /// False once the channel is done with the voice.
    bool Follow(Runtime::Voice& voice, int channel, Vector listener);

    Runtime::Machine& Host;
    Device Output;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> Sounds;
    std::map<int, VoiceRef> VoiceOnChannel;
    EngineMixer Engines;
};

} // namespace Korvane::Desktop
