/*
 * Saves and restores a race's standing, its lap times and its finish times per lap count. Read
 * takes the values in the order in which Write puts them, so a change to one needs the same change
 * to the other. Lap times keep their full precision, while finish times are stored as whole
 * seconds and regain their fraction from the text beside them. Read hands its changes to Stage and
 * does not alter the race itself.
 */
#include "Logic/Game/Progress/ProgressPieces.h"

#include <algorithm>

namespace Korvane {
namespace {

/// How a list stores the seconds of its entries.
enum class Precision { Exact, WholeSeconds };

constexpr std::size_t MaxTrackScoreLists = 64;

/// The seconds that a text such as "1:02.500" stands for.
std::optional<double> ParseTime(std::string_view text) {
    // "1:02.500" splits at the colon into 1 and 2.5, which gives 1 * 60 + 2.5 = 62.5. Without a
    // colon, or with a part that is no number, there is no result.
    constexpr double Minute = 60;
    const auto colon = text.find(':');
    if (colon == text.npos)
        return std::nullopt;
    const auto minutes = ToInteger(text.substr(0, colon));
    const auto seconds = ToNumber(text.substr(colon + 1));
    return minutes && seconds ? std::optional(*minutes * Minute + *seconds) : std::nullopt;
}

/// Takes the dropped fraction back from the text, in which it may have been rounded up to a whole second.
double RestoreFraction(double wholeSeconds, std::string_view visualScore) {
    const auto exact = ParseTime(visualScore);
    // A stored 62 becomes 62.5 with the text "1:02.500" and 63 with "1:03.000". A text outside 62
    // to 63, or one that cannot be parsed, leaves 62.
    return exact && *exact >= wholeSeconds && *exact <= wholeSeconds + 1 ? *exact : wholeSeconds;
}

void WriteTimes(File& file, const std::vector<HighScore>& times, Precision precision) {
    WriteCount(file, times);
    for (const HighScore& time : times) {
        file.WriteString(""); // Names are not kept.
        file.WriteInt(time.ID.value_or(0));
        file.WriteString(time.Car);
        // The cap comes before the cast, as a double beyond the range of int has no defined
        // conversion. The cast drops the fraction, so 62.5 is stored as 62.
        if (precision == Precision::Exact)
            file.WriteFloat(time.Score);
        else
            file.WriteInt(static_cast<int>(std::min<double>(time.Score, ProgressReader::MaxCount)));
        file.WriteString(time.VisualScore);
    }
}

/// The fewest bytes that an entry takes: three empty texts, the ID and the seconds.
constexpr std::size_t SmallestEntry(Precision precision) {
    // An exact entry takes at least 16 + 8 = 24 bytes, one in whole seconds 16 + 4 = 20.
    return 4 * sizeof(std::int32_t) + (precision == Precision::Exact ? sizeof(double) : sizeof(std::int32_t));
}

std::vector<HighScore> ReadTimes(ProgressReader& file, Precision precision) {
    std::vector<HighScore> times(static_cast<std::size_t>(file.ReadTimeCount(SmallestEntry(precision))));
    for (HighScore& time : times) {
        time.Name = file.ReadString();
        time.ID = file.ReadInt();
        time.Car = file.ReadString();
        time.Score = precision == Precision::Exact ? file.ReadAmount("time") : file.ReadCount("time");
        time.VisualScore = file.ReadString();
        // This has to wait until the text, the last field of the entry, has been read.
        if (precision == Precision::WholeSeconds)
            time.Score = RestoreFraction(time.Score, time.VisualScore);
    }
    return times;
}

} // namespace

void Write(File& file, const Mission& race) {
    file.WriteBoolean(race.Available);
    file.WriteInt(race.WinCount);
    file.WriteInt(race.LoseCount);
    file.WriteInt(race.HighestPos);
    file.WriteFloat(race.HighestScore);
    file.WriteFloat(race.TotalPlaytime);

    WriteTimes(file, race.LapScores, Precision::Exact);
    WriteCount(file, race.TrackScores);
    for (const TrackScore& list : race.TrackScores) {
        file.WriteString(list.LapCount);
        WriteTimes(file, list.Scores, Precision::WholeSeconds);
    }
}

void Read(ProgressReader& file, Mission& race) {
    // Initialisers in braces run from left to right, which keeps these reads in file order.
    file.Stage<RaceStanding>(race, {.Available = file.ReadBoolean(),
                                    .WinCount = file.ReadCount("win count"),
                                    .LoseCount = file.ReadCount("loss count"),
                                    .HighestPos = file.ReadCount("best place", RaceStanding::NoPlace),
                                    .HighestScore = file.ReadAmount("best score"),
                                    .TotalPlaytime = file.ReadAmount("play time")});

    // The capture reads the list at once, so the file moves on even if the step itself runs later.
    file.Stage([&race, laps = ReadTimes(file, Precision::Exact)] { race.AddLapScores(laps); });
    for (int left = file.ReadCount("number of time lists", MaxTrackScoreLists); left > 0; --left) {
        const std::string lapCount = file.ReadString();
        file.Stage([&race, lapCount, finishes = ReadTimes(file, Precision::WholeSeconds)] {
            race.AddTrackScores(finishes, lapCount);
        });
    }
}

} // namespace Korvane
