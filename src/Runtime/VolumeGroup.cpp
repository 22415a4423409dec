/*
 * Gives its voices a common volume, taken from a setting or set directly.
 */
#include "Runtime/VolumeGroup.h"

#include "Runtime/Voice.h"

#include <algorithm>

namespace Korvane::Runtime {

void VolumeGroup::Add(const SoundRef& sound) {
    // Every sound added must be a `Voice`.
    static_cast<Voice&>(*sound).JoinGroup(*this);
}

void VolumeGroup::SetVolume(float volume) {
    Volume = std::clamp(volume, 0.0f, 1.0f);
}

void VolumeGroup::FollowSetting() {
    std::string value = Settings.GetVar(Setting);
    // `SeenValue` starts as none, so the first call takes up even an empty setting. One that is no
    // number means full volume.
    if (value == SeenValue)
        return;
    Volume = static_cast<float>(std::clamp(ToNumber(value).value_or(1), 0.0, 1.0));
    SeenValue = std::move(value);
}

} // namespace Korvane::Runtime
