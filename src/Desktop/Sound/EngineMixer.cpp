/*
 * Mixes engine loops into the sound device's output. SetNotes stores how each engine should sound,
 * and FinishMix moves what is heard towards that, sample by sample. The two may run on different
 * threads, so both hold EnginesLock while they use the list. An engine whose note is gone stays
 * listed until it has faded.
 */
#include "Desktop/Sound/EngineMixer.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Desktop {
namespace {

/// Of the way to the wanted note, each sample: about 25 ms for a change.
constexpr float Glide = 0.001f;
constexpr float Inaudible = 1e-4f;

/// Leaves quiet samples alone and bends loud ones towards 1.
float Limit(float sample) {
    // A sample of 1 has an excess of 0.25 and comes out as 0.75 + 0.25 * tanh(1), about 0.94.
    constexpr float Knee = 0.75f;
    const float excess = std::abs(sample) - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

} // namespace

EngineMixer::EngineMixer(std::vector<StereoSample> bikeLoop, std::vector<StereoSample> quadLoop)
    : BikeLoop(std::move(bikeLoop)), QuadLoop(std::move(quadLoop)) {}

void EngineMixer::SetNotes(const std::vector<EngineNote>& notes) {
    const std::scoped_lock lock(EnginesLock);
    // Runs before the levels are zeroed, so an engine goes only when both its last wanted level
    // and what is still heard of it are next to nothing.
    std::erase_if(Engines, [](const Engine& engine) {
        return engine.Wanted.Left + engine.Wanted.Right + engine.Heard.Left + engine.Heard.Right < Inaudible;
    });
    for (Engine& engine : Engines)
        engine.Wanted.Left = engine.Wanted.Right = 0;

    for (const EngineNote& note : notes) {
        const auto known =
            std::ranges::find(Engines, note.Vehicle, [](const Engine& engine) { return engine.Wanted.Vehicle; });
        // Each starts elsewhere in its loop, or the engines on the grid would sound as one.
        constexpr double Stagger = 7919;
        // A new engine starts silent but at its own pitch, so it fades in without a slide. Vehicle
        // 3 starts 23757 samples in, which Add wraps to the loop's length.
        if (known == Engines.end())
            Engines.push_back({.Wanted = note, .Heard = {.Pitch = note.Pitch}, .Position = note.Vehicle * Stagger});
        else
            known->Wanted = note;
    }
}

void EngineMixer::FinishMix(std::span<StereoSample> output) {
    const std::scoped_lock lock(EnginesLock);
    for (Engine& engine : Engines)
        Add(engine, output);
    for (StereoSample& sample : output)
        sample = {Limit(sample.Left), Limit(sample.Right)};
}

void EngineMixer::Add(Engine& engine, std::span<StereoSample> output) const {
    auto& [wanted, heard, position] = engine;
    const auto& loop = wanted.Kind == Runtime::VehicleKind::Bike ? BikeLoop : QuadLoop;
    if (loop.empty())
        return;
    for (StereoSample& sample : output) {
        heard.Pitch = std::lerp(heard.Pitch, wanted.Pitch, Glide);
        heard.Left = std::lerp(heard.Left, wanted.Left, Glide);
        heard.Right = std::lerp(heard.Right, wanted.Right, Glide);
        position = std::fmod(position + heard.Pitch, static_cast<double>(loop.size()));

        const auto index = static_cast<std::size_t>(position);
        const auto between = static_cast<float>(position - static_cast<double>(index));
        // Position 10.25 gives three quarters of sample 10 and a quarter of sample 11, and the
        // last sample blends into the first. Only the loop's left channel is used; the note's
        // levels place it.
        const float level = std::lerp(loop[index].Left, loop[(index + 1) % loop.size()].Left, between);
        sample.Left += level * heard.Left;
        sample.Right += level * heard.Right;
    }
}

} // namespace Korvane::Desktop
