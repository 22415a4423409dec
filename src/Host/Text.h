#pragma once

#include <optional>
#include <string>
#include <string_view>

// How texts are compared and turned into numbers, which must be the same on both sides of the contract.

namespace Korvane {

std::string ToLower(std::string_view text);
bool EqualIgnoringCase(std::string_view first, std::string_view second);
std::string_view Trim(std::string_view text);

/// Orders the keys of a map whose names ignore case.
struct LessIgnoringCase {
    using is_transparent = void;
    bool operator()(std::string_view first, std::string_view second) const;
};

/// The finite number that the whole text spells, blanks around it aside.
std::optional<double> ToNumber(std::string_view text);
/// The whole number that the whole text spells.
std::optional<int> ToInteger(std::string_view text);
/// At most fourteen digits, without trailing zeros: "1", "0.84".
std::string ToText(double number);

} // namespace Korvane
