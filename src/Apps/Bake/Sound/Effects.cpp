#include "Apps/Bake/Sound/Effects.h"

#include "Apps/Bake/Sound/Instruments.h"

#include <cmath>
#include <random>

namespace Korvane::Bake {
namespace {

double Fraction(std::mt19937& random) {
    return static_cast<double>(random()) * 0x1p-32;
}

void MixMajorChord(Waveform& sound, int root, double at, double seconds) {
    for (const int interval : {-12, -5, 0, 4})
        sound.Mix(Brass(root + interval, seconds), at, 0.5);
}

} // namespace

Waveform Click() {
    Waveform click = Thump(0.07, 1900, 55);
    click.Mix(NoiseBurst(0.02, 220).HighPass(2000), 0, 0.5);
    return click;
}

Waveform CameraShutter() {
    Waveform shutter(0.35);
    shutter.Mix(NoiseBurst(0.05, 110).HighPass(1800), 0);
    shutter.Mix(Thump(0.05, 900, 70), 0, 0.5);
    shutter.Mix(NoiseBurst(0.2, 35, 2).HighPass(1100).LowPass(6000), 0.085, 0.9);
    return shutter.Fade(0.0005, 0.05);
}

Waveform Applause() {
    constexpr double Seconds = 3.2;
    constexpr unsigned Claps = 420;
    std::mt19937 random(5);
    Waveform crowd = NoiseBurst(Seconds, 0.3).HighPass(350).LowPass(900).LowPass(1400).Normalise(0.3);
    for (unsigned clap = 0; clap < Claps; ++clap) {
        const double hertz = 900 + 1600 * Fraction(random);
        const double at = (Seconds - 0.05) * Fraction(random);
        crowd.Mix(NoiseBurst(0.03, 150, clap).HighPass(hertz * 0.6).LowPass(hertz), at, 0.4 + Fraction(random));
    }
    return crowd.Fade(0.25, 1.8);
}

Waveform Chime(std::initializer_list<int> notes) {
    constexpr double Spacing = 0.11;
    constexpr double Ring = 0.6;
    Waveform chime(Spacing * static_cast<double>(notes.size()) + Ring);
    double at = 0;
    for (const int note : notes) {
        chime.Mix(Bell(note, Ring), at);
        at += Spacing;
    }
    return chime;
}

Waveform StartHorn(int note) {
    Waveform horn(0.8);
    MixMajorChord(horn, note, 0, 0.8);
    return horn.Overdrive(1.6);
}

Waveform Fanfare(std::initializer_list<int> notes) {
    constexpr double Spacing = 0.14;
    constexpr double Hold = 1.4;
    const double finale = Spacing * static_cast<double>(notes.size() - 1);
    Waveform fanfare(finale + Hold + Spacing);
    double at = 0;
    for (const int note : notes) {
        fanfare.Mix(Brass(note, Spacing), at);
        at += Spacing;
    }
    MixMajorChord(fanfare, *std::rbegin(notes), finale, Hold);
    fanfare.Mix(Cymbal(), finale, 0.4);
    fanfare.Mix(KickDrum(), finale, 0.8);
    return fanfare;
}

Waveform EngineLoop(int firings, double hertz) {
    std::mt19937 random(3);
    Waveform engine(1);
    for (int firing = 0; firing < firings; ++firing) {
        Waveform bang = Thump(0.05, hertz * 2, 70);
        bang.Mix(Thump(0.02, hertz * 7, 220), 0, 0.35);
        bang.Mix(NoiseBurst(0.02, 170, firing).LowPass(2200), 0, 0.9);
        // No two strokes of a real engine are alike.
        const double at = (firing + 0.06 * Fraction(random)) / firings;
        engine.Mix(bang.HighPass(40), at, 0.75 + 0.25 * Fraction(random));
    }
    return engine.Normalise(1).Overdrive(1.8);
}

} // namespace Korvane::Bake
