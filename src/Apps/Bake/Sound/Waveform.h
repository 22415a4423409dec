#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Korvane::Bake {

inline constexpr int SampleRate = 44100;

/// One channel of sound, with samples from -1 to 1.
class Waveform {
public:
    explicit Waveform(double seconds);
    /// Asks `signal` for every sample in turn, by its time in seconds.
    Waveform(double seconds, const std::function<double(double)>& signal);

    /// What reaches past the end comes in again at the start, so that a loop has no seam.
    void Mix(const Waveform& sound, double atSeconds, double gain = 1);
    /// Softens the attack and the end, which keeps a sound from clicking.
    Waveform& Fade(double inSeconds, double outSeconds);
    Waveform& LowPass(double hertz);
    Waveform& HighPass(double hertz);
    /// Rounds off the peaks, as an overdriven amplifier does.
    Waveform& Overdrive(double drive);
    /// Scales the sound so that its loudest sample is `peak`.
    Waveform& Normalise(double peak);

    /// The contents of a 16-bit WAV file.
    std::string ToWav() const;

private:
    std::vector<double> Samples;
};

} // namespace Korvane::Bake
