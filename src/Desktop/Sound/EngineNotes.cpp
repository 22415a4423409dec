/*
 * Works out from a snapshot how fast each vehicle's engine loop should play and how loud it is on
 * either side of the camera. The followed vehicle ignores distance and direction and stays
 * centred. Notes with no loudness are left out, which makes EngineMixer fade those engines.
 */
#include "Desktop/Sound/EngineNotes.h"

#include <algorithm>

namespace Korvane::Desktop {
namespace {

constexpr float IdlePitch = 0.55f;
constexpr float PitchOverRevs = 1.35f;
constexpr float PitchPerGear = 0.05f;
constexpr float BoostPitch = 1.12f;

constexpr float OwnLoudness = 0.5f;
constexpr float OthersLoudness = 0.35f;
/// Other engines are half as loud at the first distance and not heard beyond the second.
constexpr float HalfLoudDistance = 90;
constexpr float Earshot = 700;

EngineNote Listen(const Runtime::VehicleView& vehicle, const Matrix34& ear, float volume) {
    const Vector offset = vehicle.Body.Translation - ear.Translation;
    const float distance = offset.Length();
    // At distance 90 this is (1 - 90 / 700) / 2, about 0.44. The max keeps it from going negative
    // past Earshot.
    const float nearness = std::max(0.0f, 1 - distance / Earshot) / (1 + distance / HalfLoudDistance);
    const float effort = 0.6f + 0.4f * vehicle.Throttle;
    const float gain = volume * vehicle.Volume * effort * (vehicle.Followed ? OwnLoudness : OthersLoudness * nearness);
    // An engine straight to the right has side 0.7, so the left gets 0.3 of the gain and the right
    // 1.7.
    const float side = vehicle.Followed ? 0 : 0.7f * offset.Normalize().Dot(ear.Right);
    // Revs of 1 in gear 2 give 0.55 + 1.35 + 0.1 = 2, or 2.24 while boosting.
    const float pitch = IdlePitch + PitchOverRevs * vehicle.Revs + PitchPerGear * static_cast<float>(vehicle.Gear);
    return {.Vehicle = vehicle.ID,
            .Kind = vehicle.Definition->Kind,
            .Pitch = vehicle.Boosting ? pitch * BoostPitch : pitch,
            .Left = gain * (1 - side),
            .Right = gain * (1 + side)};
}

} // namespace

std::vector<EngineNote> ListenToEngines(const Runtime::WorldSnapshot& world, float volume) {
    std::vector<EngineNote> notes;
    for (const Runtime::VehicleView& vehicle : world.Vehicles) {
        const EngineNote note = Listen(vehicle, world.Camera.Matrix, volume);
        if (note.Left + note.Right > 0)
            notes.push_back(note);
    }
    return notes;
}

} // namespace Korvane::Desktop
