#pragma once

#include "Host/AudioService.h"
#include "Host/SettingsService.h"

namespace Korvane::Runtime {

/// A sound group at the volume of a setting. A volume set directly holds until the setting changes.
class VolumeGroup final : public SoundGroup {
public:
    VolumeGroup(const SettingsService& settings, std::string_view setting) : Settings(settings), Setting(setting) {}

    void Add(const SoundRef& sound) override;
    float GetVolume() const override { return Volume; }
    void SetVolume(float volume) override;

    void FollowSetting();

private:
    const SettingsService& Settings;
    std::string Setting;
    std::optional<std::string> SeenValue;
    float Volume = 1;
};

} // namespace Korvane::Runtime
