#pragma once

#include "Host/AudioService.h"

#include <string>

namespace Korvane::Runtime {

enum class VoiceState { Idle, Playing, Paused, Destroyed };

/// One sound as the game wants it heard. A frontend follows its state and calls `Finish` at its end.
class Voice final : public Sound {
public:
    Voice(std::string fileName, bool spatial) : FileName(std::move(fileName)), Spatial(spatial) {}

    void Play(bool loop, std::function<void()> finished) override;
    void Pause() override;
    void Destroy() override;
    void SetMinMaxDistance(float min, float max) override;
    void Set3DAttributes(Vector position, Vector) override { Position = position; }

    void Finish();
    void JoinGroup(const SoundGroup& group) { Group = &group; }

    VoiceState GetState() const { return State; }
    bool IsLooping() const { return Loop; }
    /// From 0 to 1, for a listener at that place.
    float GetGain(Vector listener) const;

    const std::string FileName;

private:
    bool Spatial;
    bool Loop = false;
    VoiceState State = VoiceState::Idle;
    std::function<void()> Finished;
    const SoundGroup* Group = nullptr;
    Vector Position;
    float MinDistance = 10;
    float MaxDistance = 1000;
};

} // namespace Korvane::Runtime
