/*
 * Queues the game's requests for sounds and turns them into voices that a frontend can follow.
 * `CreateSound` just adds to the queue. `Update` follows the volume settings, ends and removes
 * voices and then works through the queue, so `loaded` is called from there and not from within
 * `CreateSound`.
 */
#include "Runtime/SoundRequests.h"

#include "Runtime/Frontend.h"

#include <utility>

namespace Korvane::Runtime {

SoundRequests::SoundRequests(Frontend* const& frontend, const FileSystem& files, const SettingsService& settings,
                             ConsoleService& console)
    : Front(frontend), Files(files), Console(console), Effects(settings, "FXVolume"), Music(settings, "MusicVolume") {}

SoundRequests::~SoundRequests() {
    // A voice's end notification may hold the voice itself.
    for (const auto& voice : Voices)
        voice->Destroy();
}

void SoundRequests::CreateAudio(int) {
    Front->OpenAudio();
}

void SoundRequests::CreateSound(std::string_view fileName, bool spatial, std::function<void(const SoundRef&)> loaded) {
    Requests.push_back({std::make_shared<Voice>(std::string(fileName), spatial), std::move(loaded)});
}

void SoundRequests::Update() {
    Effects.FollowSetting();
    Music.FollowSetting();
    for (const auto& voice : Voices) {
        if (!Front->PlaysSound() && !voice->IsLooping())
            voice->Finish();
    }
    // After the loop above, since an end notification may destroy voices, which just marks them.
    std::erase_if(Voices, [](const auto& voice) { return voice->GetState() == VoiceState::Destroyed; });
    // The queue is emptied first: `Loaded` may call `CreateSound`, and that request then waits for
    // the next update.
    for (const Request& request : std::exchange(Requests, {}))
        Load(request);
}

void SoundRequests::Load(const Request& request) {
    const std::string& fileName = request.Sound->FileName;
    // For a missing file `Loaded` is not called, and the console tells of each name once.
    if (Files.Exists(fileName)) {
        Voices.push_back(request.Sound);
        request.Loaded(request.Sound);
    } else if (ReportedMissing.insert(fileName).second) {
        Console.Print("^3Missing sound " + fileName);
    }
}

} // namespace Korvane::Runtime
