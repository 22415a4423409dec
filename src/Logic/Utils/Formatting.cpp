/*
 * Turns times, vectors and numbers into text, fills in text templates and cuts strings apart. The
 * time functions round first and then split the result into fields, while `Printed` does the
 * formatting for them and for `Round`. `FormatText` works without `printf`, since its arguments
 * are already text.
 */
#include "Logic/Utils/Formatting.h"

#include "Host/Text.h"
#include "Logic/Utils/Numbers.h"

#include <cstdio>
#include <regex>

namespace Korvane {
namespace {

constexpr double Minute = 60;
constexpr double Hour = 3600;

template <class... Numbers>
std::string Printed(const char* format, Numbers... numbers) {
    // The first call only measures and the second writes. The extra character in the size is for
    // the terminator, which the string has room for.
    std::string text(std::snprintf(nullptr, 0, format, numbers...), '\0');
    std::snprintf(text.data(), text.size() + 1, format, numbers...);
    return text;
}

/// The length of the placeholder that the text begins with, or 0.
std::size_t PlaceholderLength(std::string_view text) {
    if (!text.starts_with('%'))
        return 0;
    // Skips digits, signs and dots to find the type letter: in "%5.2f" it stands at index 4, so
    // the length is 5. "%%" has no such letter and gives 0.
    const auto kind = text.find_first_not_of("0123456789.-+", 1);
    return kind != text.npos && std::string_view("sdiufg").find(text[kind]) != text.npos ? kind + 1 : 0;
}

} // namespace

// Each of these rounds first, so that 59.9996 carries into the minutes instead of showing as 60 seconds.

double ShownTime(double seconds) {
    return std::round(seconds * 1000) / 1000;
}

// Minutes are not wrapped into hours, and seconds fill six places: 125.5 becomes "2:05.500", and
// 59.9996 becomes "1:00.000".
std::string FormatTime(double seconds) {
    seconds = ShownTime(seconds);
    return Printed("%.0f:%06.3f", std::floor(seconds / Minute), Mod(seconds, Minute));
}

// 3725.4 rounds to 3725, which is 1 hour, 2 minutes and 5 seconds, shown as "1:02:05".
std::string FormatTimeLong(double seconds) {
    seconds = std::round(seconds);
    return Printed("%.0f:%02.0f:%02.0f", std::floor(seconds / Hour), std::floor(Mod(seconds, Hour) / Minute),
                   Mod(seconds, Minute));
}

std::string FormatTimeShort(double seconds) {
    seconds = std::round(seconds);
    return Printed("%.0f:%02.0f", std::floor(seconds / Minute), Mod(seconds, Minute));
}

std::string FormatVector(Vector vector) {
    return Printed("(%g, %g, %g)", vector.X, vector.Y, vector.Z);
}

// Each placeholder takes the next argument as it is, so width and precision have no effect: "%d of
// %5.2f" with "3" and "10" gives "3 of 10". Missing arguments leave nothing behind and surplus
// ones are ignored.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> arguments) {
    std::string text;
    auto argument = arguments.begin();
    while (!format.empty()) {
        if (const auto length = PlaceholderLength(format)) {
            text += argument == arguments.end() ? "" : *argument++;
            format.remove_prefix(length);
        } else {
            text += format.front();
            // "%%" yields one percent sign. A lone one that starts no placeholder is copied like
            // any other character.
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

// Goes through decimal text, so 3.14159 with 2 decimals becomes "3.14" and then 3.14. If the text
// cannot be read back, the number is returned unrounded.
double Round(double number, int decimals) {
    return ToNumber(Printed("%.*f", decimals, number)).value_or(number);
}

std::vector<std::string> Split(const std::string& text, const std::string& separatorPattern) {
    // This index asks the token iterator for the text between matches instead of the matches
    // themselves.
    constexpr int BetweenMatches = -1;
    const std::regex separator(separatorPattern);
    std::vector<std::string> pieces(std::sregex_token_iterator(text.begin(), text.end(), separator, BetweenMatches),
                                    {});
    // A separator at the very start leaves an empty first piece, which is dropped; empty pieces
    // between two separators stay.
    if (!pieces.empty() && pieces.front().empty())
        pieces.erase(pieces.begin());
    return pieces;
}

std::optional<std::vector<std::string>> Explode(std::string_view divider, std::string_view text) {
    // An empty divider would be found at position 0 each time without shortening the text, and the
    // loop would never end.
    if (divider.empty())
        return std::nullopt;
    std::vector<std::string> pieces;
    for (auto end = text.find(divider); end != text.npos; end = text.find(divider)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + divider.size());
    }
    // What follows the last divider is added even when empty, so "a,,b," cut at commas gives "a",
    // "", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

} // namespace Korvane
