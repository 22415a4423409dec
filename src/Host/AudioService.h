#pragma once

#include "Host/Interface.h"
#include "Host/Vector.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Korvane {

class Sound : public Interface {
public:
    /// Starts the sound, or lets a paused one go on.
    virtual void Play(bool loop, std::function<void()> finished = {}) = 0;
    virtual void Pause() = 0;
    virtual void Destroy() = 0;

    /// A placed sound is at full volume within `min` of the camera and silent beyond `max`.
    virtual void SetMinMaxDistance(float min, float max) = 0;
    virtual void Set3DAttributes(Vector position, Vector velocity) = 0;
};

using SoundRef = std::shared_ptr<Sound>;

/// Sounds that share a volume. It follows the group's setting ("FXVolume", "MusicVolume") whenever that changes.
class SoundGroup : public Interface {
public:
    virtual void Add(const SoundRef& sound) = 0;
    virtual float GetVolume() const = 0;
    virtual void SetVolume(float volume) = 0;
};

class AudioService : public Interface {
public:
    virtual void CreateAudio(int driver) = 0;
    virtual SoundGroup& GetFXGroup() = 0;
    virtual SoundGroup& GetMusicGroup() = 0;
    /// Calls `loaded` in a later frame, or never when the file is missing.
    virtual void CreateSound(std::string_view fileName, bool spatial, std::function<void(const SoundRef&)> loaded) = 0;
};

} // namespace Korvane
