#pragma once

#include "Host/FileService.h"

#include <stdexcept>

namespace Korvane {

/// Thrown at the first field that no sound progress file holds. The message says what is wrong with it.
class DamagedProgress : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads fields within their bounds, and holds back every change until the whole file has been found sound.
/// `what` names a field for the message of `DamagedProgress`.
class ProgressReader {
public:
    /// More than anybody plays, and small enough to be counted on from and added up.
    static constexpr int MaxCount = 100'000'000;

    /// Lap and finish times in one file. Even the quickest laps, of about 45 s, make that far more racing than any
    /// player does, and the game reads so many within a second.
    static constexpr int MaxRecordedTimes = 50'000;

    explicit ProgressReader(File& file) : Source(file) {}

    int ReadInt();
    int ReadInt(std::string_view what, int low, int high);
    /// From 0 to `limit`.
    int ReadCount(std::string_view what, std::size_t limit = MaxCount);
    /// The length of a list of recorded times, each of which takes at least `entryBytes` of the file. It must fit in
    /// what is left of the file and in the file's share of `MaxRecordedTimes`.
    int ReadTimeCount(std::size_t entryBytes);
    /// A position in a list of that size.
    int ReadIndex(std::string_view what, std::size_t size);
    /// The same, or -1 for none.
    int ReadIndexOrNone(std::string_view what, std::size_t size);
    /// Finite and not negative.
    double ReadAmount(std::string_view what);
    bool ReadBoolean();
    /// Short enough for a screen.
    std::string ReadString();

    static void Require(bool sound, std::string_view what);

    void Stage(std::function<void()> change) { Changes.push_back(std::move(change)); }
    template <class Value>
    void Stage(Value& target, std::type_identity_t<Value> value) {
        Stage([&target, value = std::move(value)] { target = value; });
    }
    /// Makes the staged changes, in their order.
    void Apply();

private:
    File& Source;
    std::vector<std::function<void()>> Changes;
    int RecordedTimes = 0;
};

} // namespace Korvane
