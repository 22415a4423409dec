#pragma once

#include "Desktop/Sound/EngineNotes.h"

#include <mutex>
#include <span>

namespace Korvane::Desktop {

/// Left and right, as the sound device takes them.
struct StereoSample {
    float Left = 0;
    float Right = 0;
};

/// Plays a loop for each engine at a pitch that glides, which SDL's mixer cannot do.
class EngineMixer {
public:
    EngineMixer(std::vector<StereoSample> bikeLoop, std::vector<StereoSample> quadLoop);

    /// Engines that are no longer among the notes fade away.
    void SetNotes(const std::vector<EngineNote>& notes);
    /// Adds the engines to the rest of the sound, and rounds off whatever would clip. Runs on the device's thread.
    void FinishMix(std::span<StereoSample> output);

private:
    struct Engine {
        EngineNote Wanted;
        EngineNote Heard;
        double Position = 0;
    };

    void Add(Engine& engine, std::span<StereoSample> output) const;

    const std::vector<StereoSample> BikeLoop;
    const std::vector<StereoSample> QuadLoop;
    std::mutex EnginesLock;
    std::vector<Engine> Engines;
};

} // namespace Korvane::Desktop
