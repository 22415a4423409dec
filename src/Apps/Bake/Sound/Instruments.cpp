#include "Apps/Bake/Sound/Instruments.h"

#include <cmath>
#include <numbers>
#include <random>

namespace Korvane::Bake {
namespace {

double ToHertz(int note) {
    return 440 * std::exp2((note - 69) / 12.0);
}

double Sine(double cycles) {
    return std::sin(2 * std::numbers::pi * cycles);
}

/// A sawtooth whose drop takes a tenth of the cycle, which spares the ear the harshest overtones.
double Saw(double cycles) {
    const double phase = cycles - std::floor(cycles);
    return 2 * std::min(phase / 0.9, (1 - phase) / 0.1) - 1;
}

} // namespace

Waveform NoiseBurst(double seconds, double decay, unsigned seed) {
    std::mt19937 noise(seed);
    return {seconds, [&](double t) { return (static_cast<double>(noise()) * 0x1p-31 - 1) * std::exp(-decay * t); }};
}

Waveform Thump(double seconds, double hertz, double decay) {
    constexpr double Glide = 35;
    return Waveform(seconds,
                    [=](double t) {
                        const double cycles = hertz * (0.35 * t + 0.65 * (1 - std::exp(-Glide * t)) / Glide);
                        return Sine(cycles) * std::exp(-decay * t);
                    })
        .Fade(0.0005, seconds / 4);
}

Waveform KickDrum() {
    return Thump(0.25, 150, 12).Overdrive(1.5);
}

Waveform SnareDrum() {
    Waveform snare = NoiseBurst(0.22, 20).HighPass(900).LowPass(7000);
    snare.Mix(Thump(0.12, 420, 30), 0, 0.7);
    return snare.Fade(0.0005, 0.05);
}

Waveform HiHat() {
    return NoiseBurst(0.06, 60).HighPass(7000).Fade(0.0005, 0.02);
}

Waveform Cymbal() {
    return NoiseBurst(1.4, 3).HighPass(4500).Fade(0.002, 0.4);
}

Waveform Bass(int note, double seconds) {
    const double hertz = ToHertz(note);
    return Waveform(seconds, [=](double t) { return (Sine(hertz * t) + 0.6 * Saw(hertz * t)) * std::exp(-2.5 * t); })
        .LowPass(600)
        .Fade(0.004, 0.02);
}

Waveform PowerChord(int note, double seconds) {
    const double root = ToHertz(note);
    const auto strings = [=](double t) {
        return (Saw(root * t) + Saw(root * 1.499 * t + 0.3) + 0.6 * Saw(root * 2.005 * t + 0.6)) * std::exp(-2 * t);
    };
    return Waveform(seconds, strings).Overdrive(4).LowPass(2600).LowPass(3400).HighPass(110).Fade(0.004, 0.03);
}

Waveform Brass(int note, double seconds) {
    const double hertz = ToHertz(note);
    const auto section = [=](double t) {
        const double cycles = hertz * (t + 0.00012 * std::min(1.0, 3 * t) * Sine(5.5 * t));
        return (Saw(cycles) + Saw(cycles * 1.004)) / 2;
    };
    return Waveform(seconds, section).LowPass(hertz * 5).Fade(0.02, seconds / 3);
}

Waveform Bell(int note, double seconds) {
    const double hertz = ToHertz(note);
    const auto ring = [=](double t) {
        return (Sine(hertz * t) + 0.4 * Sine(hertz * 3 * t) * std::exp(-9 * t)) * std::exp(-4 * t / seconds);
    };
    return Waveform(seconds, ring).Fade(0.002, seconds / 4);
}

} // namespace Korvane::Bake
