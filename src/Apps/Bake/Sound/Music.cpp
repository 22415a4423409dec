#include "Apps/Bake/Sound/Music.h"

#include "Apps/Bake/Sound/Instruments.h"

#include <string_view>

namespace Korvane::Bake {
namespace {

constexpr double Eighth = 60.0 / 140 / 2;
constexpr int EighthsPerBar = 8;
constexpr int LowE = 40;

/// A part is written with a character for each eighth: a hexadecimal digit is a note so many semitones above E,
/// "-" holds it and "." is a rest. Drums are hit on any digit.
struct Section {
    std::string_view Guitar;
    std::string_view Bass;
    std::string_view Tune;
    std::string_view Kick;
    std::string_view Snare;
};

// clang-format off
constexpr Section Riff{
    .Guitar = "0-003-05" "-.005-3-" "0-003-05" "-.7-6-5-",
    .Bass   = "00003305" "55005533" "00003305" "55776655",
    .Kick   = "0..00..." "0..00..0" "0..00..." "0..00.0.",
    .Snare  = "..0...0." "..0...0." "..0...0." "..0..000",
};
constexpr Section Chorus{
    .Guitar = "8--8--8-" "3--3--3-" "a--a--a-" "5--5--7-",
    .Bass   = "88888888" "33333333" "aaaaaaaa" "55555577",
    .Tune   = "c--ac-f-" "e--a7---" "a--5a-e-" "c--97---",
    .Kick   = "0..0.0.." "0..0.0.." "0..0.0.." "0..0.0.0",
    .Snare  = "..0...0." "..0...0." "..0...0." "..0..00.",
};
constexpr Section Breather{
    .Guitar = "0-------" "......3-" "0-------" "....5-7-",
    .Bass   = "0.00.0.0" "0.00.033" "0.00.0.0" "0.005577",
    .Tune   = "........" "7-a-c---" "........" "f-e-a-7-",
    .Kick   = "0..0...." "0..0...." "0..0...." "0..00.0.",
    .Snare  = "....0..." "....0..." "....0..." "....0000",
};
// clang-format on
constexpr Section Song[] = {Riff, Riff, Chorus, Chorus, Breather, Riff, Chorus, Breather};
constexpr double SectionSeconds = 4 * EighthsPerBar * Eighth;

using Instrument = std::function<Waveform(int semitones, double seconds)>;

void MixPart(Waveform& music, double start, std::string_view part, const Instrument& play, double gain) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        const std::size_t semitones = std::string_view("0123456789abcdef").find(part[i]);
        if (semitones == part.npos)
            continue;
        const auto eighths = static_cast<double>(std::min(part.find_first_not_of('-', i + 1), part.size()) - i);
        music.Mix(play(static_cast<int>(semitones), eighths * Eighth), start + static_cast<double>(i) * Eighth, gain);
    }
}

Instrument Drum(Waveform hit) {
    return [hit = std::move(hit)](int, double) { return hit; };
}

Instrument Pitched(Waveform (*instrument)(int, double), int lowestNote) {
    return [=](int semitones, double seconds) { return instrument(lowestNote + semitones, seconds); };
}

void MixSection(Waveform& music, double start, const Section& section) {
    MixPart(music, start, section.Guitar, Pitched(PowerChord, LowE), 0.5);
    MixPart(music, start, section.Bass, Pitched(Bass, LowE - 12), 0.45);
    MixPart(music, start, section.Tune, Pitched(Brass, LowE + 24), 0.4);
    MixPart(music, start + 3 * Eighth, section.Tune, Pitched(Brass, LowE + 24), 0.1); // Its echo.
    MixPart(music, start, section.Kick, Drum(KickDrum()), 0.9);
    MixPart(music, start, section.Snare, Drum(SnareDrum()), 0.85);
    MixPart(music, start, std::string(section.Kick.size(), '0'), Drum(HiHat()), 0.3);
    music.Mix(Cymbal(), start, 0.4);
}

} // namespace

Waveform ThemeMusic() {
    Waveform music(std::size(Song) * SectionSeconds);
    double start = 0;
    for (const Section& section : Song) {
        MixSection(music, start, section);
        start += SectionSeconds;
    }
    return music.Normalise(1).Overdrive(1.3);
}

} // namespace Korvane::Bake
