/*
 * Keeps the state of one sound, tells the game of its end and works out how loud it is heard.
 */
#include "Runtime/Voice.h"

#include <algorithm>
#include <utility>

namespace Korvane::Runtime {

void Voice::Play(bool loop, std::function<void()> finished) {
    if (State == VoiceState::Destroyed)
        return;
    State = VoiceState::Playing;
    Loop = loop;
    // Without a new notification the earlier one stays, so a paused sound can be resumed with
    // none.
    if (finished)
        Finished = std::move(finished);
}

void Voice::Pause() {
    if (State == VoiceState::Playing)
        State = VoiceState::Paused;
}

void Voice::Destroy() {
    State = VoiceState::Destroyed;
    Finished = nullptr;
}

void Voice::SetMinMaxDistance(float min, float max) {
    MinDistance = min;
    MaxDistance = max;
}

void Voice::Finish() {
    if (State != VoiceState::Playing)
        return;
    State = VoiceState::Idle;
    // Taken out before the call, so that the notification may play the voice again and leave a new
    // one.
    if (const auto finished = std::exchange(Finished, nullptr))
        finished();
}

float Voice::GetGain(Vector listener) const {
    const float volume = Group ? Group->GetVolume() : 1;
    const float distance = Position.DistanceTo(listener);
    // With the default distances of 10 and 1000, a listener at 505 hears half the volume. Testing
    // the near distance first also avoids a division by zero where both are equal.
    if (!Spatial || distance <= MinDistance)
        return volume;
    return distance >= MaxDistance ? 0 : volume * (MaxDistance - distance) / (MaxDistance - MinDistance);
}

} // namespace Korvane::Runtime
