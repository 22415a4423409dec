/*
 * Compares texts and turns them into numbers and back, independent of the locale. Equality and map
 * order fold letters alike, so they agree on which names are the same, and both number readers
 * share one parser that takes the whole text or nothing.
 */
#include "Host/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Korvane {
namespace {

// Only A to Z change; the bytes of UTF-8 letters pass through, so "É" and "é" stay different.
char Fold(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12px" stops at the p and gives none, as do a leading plus and a number out of range.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Fold);
    return lower;
}

bool EqualIgnoringCase(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second, {}, Fold, Fold);
}

bool LessIgnoringCase::operator()(std::string_view first, std::string_view second) const {
    return std::ranges::lexicographical_compare(first, second, {}, Fold, Fold);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // If all is blank, `npos` + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::optional<double> ToNumber(std::string_view text) {
    const auto number = Parse<double>(text);
    // `from_chars` also reads "inf" and "nan".
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> ToInteger(std::string_view text) {
    return Parse<int>(text);
}

std::string ToText(double number) {
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::general, 14);
    return {digits.begin(), written.ptr};
}

} // namespace Korvane
