/*
 * Turns a typed address into one with an http or https scheme, or refuses it.
 */
#include "Runtime/WebAddress.h"

#include "Host/Text.h"

#include <algorithm>
#include <cctype>

namespace Korvane::Runtime {

std::optional<std::string> ToWebAddress(std::string_view address) {
    // `isgraph` is undefined for negative values, hence the unsigned letter.
    const auto isVisible = [](unsigned char letter) { return std::isgraph(letter); };
    if (address.empty() || !std::ranges::all_of(address, isVisible) || !std::isalnum(address.front()))
        return std::nullopt;

    const std::string lower = ToLower(address);
    if (lower.starts_with("http://") || lower.starts_with("https://"))
        return std::string(address);
    // A missing character is found at the highest position. So "mailto:x" has a scheme (6 is
    // lower), while "site/a:b" has none (6 against 4).
    const bool hasScheme = address.find(':') < address.find('/');
    if (hasScheme)
        return std::nullopt;
    return "https://" + std::string(address);
}

} // namespace Korvane::Runtime
