#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane {

/// Renames a saved file that the game would never have written to NAME.damaged (then .damaged2, and so on), so that
/// it is kept and saves go on. Gives the new name if that worked. `Files` has `Exists` and `Rename`.
template <class Files>
std::optional<std::string> SetAsideDamaged(Files& files, std::string_view name) {
    const std::string damaged = std::string(name) + ".damaged";
    std::string keptAs = damaged;
    for (int number = 2; files.Exists(keptAs); ++number)
        keptAs = damaged + std::to_string(number);
    return files.Rename(name, keptAs) ? std::optional(keptAs) : std::nullopt;
}

} // namespace Korvane
