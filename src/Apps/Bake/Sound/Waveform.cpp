#include "Apps/Bake/Sound/Waveform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Korvane::Bake {
namespace {

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

void Append(std::string& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

Waveform::Waveform(double seconds) : Samples(ToSamples(seconds)) {}

Waveform::Waveform(double seconds, const std::function<double(double)>& signal) : Waveform(seconds) {
    for (std::size_t i = 0; i < Samples.size(); ++i)
        Samples[i] = signal(static_cast<double>(i) / SampleRate);
}

void Waveform::Mix(const Waveform& sound, double atSeconds, double gain) {
    std::size_t position = ToSamples(atSeconds);
    for (const double sample : sound.Samples)
        Samples[position++ % Samples.size()] += sample * gain;
}

Waveform& Waveform::Fade(double inSeconds, double outSeconds) {
    for (std::size_t i = 0; i < Samples.size(); ++i) {
        const double sinceStart = static_cast<double>(i) / SampleRate;
        const double untilEnd = static_cast<double>(Samples.size() - 1 - i) / SampleRate;
        Samples[i] *= std::min({1.0, sinceStart / inSeconds, untilEnd / outSeconds});
    }
    return *this;
}

Waveform& Waveform::LowPass(double hertz) {
    const double follow = 1 - std::exp(-2 * std::numbers::pi * hertz / SampleRate);
    double level = 0;
    for (double& sample : Samples)
        sample = level += (sample - level) * follow;
    return *this;
}

Waveform& Waveform::HighPass(double hertz) {
    Mix(Waveform(*this).LowPass(hertz), 0, -1);
    return *this;
}

Waveform& Waveform::Overdrive(double drive) {
    for (double& sample : Samples)
        sample = std::tanh(sample * drive);
    return *this;
}

Waveform& Waveform::Normalise(double peak) {
    const double loudest = std::abs(std::ranges::max(Samples, {}, [](double sample) { return std::abs(sample); }));
    for (double& sample : Samples)
        sample *= peak / loudest;
    return *this;
}

std::string Waveform::ToWav() const {
    constexpr int SampleBytes = 2;
    const auto dataBytes = static_cast<std::uint32_t>(Samples.size() * SampleBytes);
    std::string bytes = "RIFF";
    Append(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4); // The length of the format,
    Append(bytes, 1, 2);  // which is plain samples,
    Append(bytes, 1, 2);  // in one channel.
    Append(bytes, SampleRate, 4);
    Append(bytes, SampleRate * SampleBytes, 4);
    Append(bytes, SampleBytes, 2);
    Append(bytes, 8 * SampleBytes, 2);
    bytes += "data";
    Append(bytes, dataBytes, 4);
    for (const double sample : Samples)
        Append(bytes, static_cast<std::uint32_t>(std::lround(sample * INT16_MAX)), SampleBytes);
    return bytes;
}

} // namespace Korvane::Bake
