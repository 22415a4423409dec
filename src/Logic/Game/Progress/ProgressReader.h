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

    explicit ProgressReader(File& file) : Source(file) {}

    int ReadInt();
    int ReadInt(std::string_view what, int low, int high);
    /// From 0 to `limit`.
    int ReadCount(std::string_view what, std::size_t limit = MaxCount);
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
};

} // namespace Korvane
