#pragma once

#include "Host/ConsoleService.h"
#include "Host/FileService.h"
#include "Runtime/Voice.h"
#include "Runtime/VolumeGroup.h"

#include <set>
#include <vector>

namespace Korvane::Runtime {

class Frontend;

/// The sounds that the game has asked for, kept for whoever plays them.
class SoundRequests final : public AudioService {
public:
    SoundRequests(Frontend* const& frontend, const FileSystem& files, const SettingsService& settings,
                  ConsoleService& console);
    ~SoundRequests() override;

    void CreateAudio(int driver) override;
    SoundGroup& GetFXGroup() override { return Effects; }
    SoundGroup& GetMusicGroup() override { return Music; }
    void CreateSound(std::string_view fileName, bool spatial, std::function<void(const SoundRef&)> loaded) override;

    /// Once a frame. Where nobody plays them, sounds end in the frame after they began.
    void Update();
    const std::vector<std::shared_ptr<Voice>>& GetVoices() const { return Voices; }

private:
    struct Request {
        std::shared_ptr<Voice> Sound;
        std::function<void(const SoundRef&)> Loaded;
    };

    void Load(const Request& request);

    Frontend* const& Front;
    const FileSystem& Files;
    ConsoleService& Console;
    VolumeGroup Effects;
    VolumeGroup Music;
    std::vector<Request> Requests;
    std::vector<std::shared_ptr<Voice>> Voices;
    std::set<std::string> ReportedMissing;
};

} // namespace Korvane::Runtime
