#pragma once

#include "Apps/Bake/Sound/Waveform.h"

// Notes are MIDI numbers: 69 is the A of 440 Hz, and one more is a semitone higher.

namespace Korvane::Bake {

/// Noise that dies away by `decay` a second. The seed picks which.
Waveform NoiseBurst(double seconds, double decay, unsigned seed = 1);
/// A sine that glides down from `hertz` to a part of it while it dies away.
Waveform Thump(double seconds, double hertz, double decay);

Waveform KickDrum();
Waveform SnareDrum();
Waveform HiHat();
Waveform Cymbal();

Waveform Bass(int note, double seconds);
/// An overdriven guitar's root, fifth and octave.
Waveform PowerChord(int note, double seconds);
Waveform Brass(int note, double seconds);
Waveform Bell(int note, double seconds);

} // namespace Korvane::Bake
