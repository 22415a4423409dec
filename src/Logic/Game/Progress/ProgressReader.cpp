/*
 * Turns raw fields into checked values and collects the changes that they lead to. The readers of
 * counts and positions all come down to ReadInt with bounds, and a missing or impossible field
 * ends the reading with DamagedProgress. Staged changes wait until Apply runs, which has to come
 * after the last field has been read.
 */
#include "Logic/Game/Progress/ProgressReader.h"

#include <cmath>
#include <utility>

namespace Korvane {
namespace {

constexpr std::size_t MaxTextLength = 255;

template <class Field>
Field Present(std::optional<Field> field) {
    if (!field)
        throw DamagedProgress("a field is missing");
    return std::move(*field);
}

} // namespace

void ProgressReader::Require(bool sound, std::string_view what) {
    if (!sound)
        throw DamagedProgress("impossible " + std::string(what));
}

int ProgressReader::ReadInt() {
    return Present(Source.ReadInt());
}

int ProgressReader::ReadInt(std::string_view what, int low, int high) {
    const int value = ReadInt();
    Require(value >= low && value <= high, what);
    return value;
}

int ProgressReader::ReadCount(std::string_view what, std::size_t limit) {
    return ReadInt(what, 0, static_cast<int>(limit));
}

int ProgressReader::ReadTimeCount(std::size_t entryBytes) {
    const int count = ReadCount("number of times");
    // Refuses a length that the rest of the file cannot hold: with 100 bytes left and 8 for each
    // entry, 12 is the most.
    Require(static_cast<std::size_t>(count) <= Source.BytesLeft() / entryBytes, "number of times");
    // Cannot overflow, as the sum was at most 50,000 before and the count is at most MaxCount.
    RecordedTimes += count;
    if (RecordedTimes > MaxRecordedTimes)
        throw DamagedProgress("more than " + std::to_string(MaxRecordedTimes) + " lap and finish times");
    return count;
}

int ProgressReader::ReadIndex(std::string_view what, std::size_t size) {
    // An empty list gives the range 0 to -1, which no value meets.
    return ReadInt(what, 0, static_cast<int>(size) - 1);
}

int ProgressReader::ReadIndexOrNone(std::string_view what, std::size_t size) {
    return ReadInt(what, -1, static_cast<int>(size) - 1);
}

double ProgressReader::ReadAmount(std::string_view what) {
    const double value = Present(Source.ReadFloat());
    Require(std::isfinite(value) && value >= 0, what);
    return value;
}

bool ProgressReader::ReadBoolean() {
    return Present(Source.ReadBoolean());
}

std::string ProgressReader::ReadString() {
    std::string text = Present(Source.ReadString());
    Require(text.size() <= MaxTextLength, "text length");
    return text;
}

void ProgressReader::Apply() {
    // The list is emptied first, so a second call does not repeat the changes.
    for (const auto& change : std::exchange(Changes, {}))
        change();
}

} // namespace Korvane
