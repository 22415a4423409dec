/*
 * Treats file names as plain text, without touching the disk.
 */
#include "Runtime/Files/FileName.h"

#include "Host/Text.h"

#include <fnmatch.h>

#include <algorithm>

namespace Korvane::Runtime {

std::optional<std::string> CleanFileName(std::string_view name) {
    constexpr std::string_view Slashes = "/\\";
    // The explicit length of 2 keeps the zero byte in the set; without it the text would end at
    // the colon.
    if (name.find_first_of(Slashes) == 0 || name.find_first_of(std::string_view(":\0", 2)) != name.npos)
        return std::nullopt;

    std::string clean;
    while (!name.empty()) {
        const std::string_view step = name.substr(0, name.find_first_of(Slashes));
        // The last step has no slash after it, so the minimum keeps the cut within the name.
        name.remove_prefix(std::min(step.size() + 1, name.size()));
        if (step == "..")
            return std::nullopt;
        // "a//./b\c" becomes "a/b/c". An empty name or "." leaves the result empty, which stands
        // for the folder itself.
        if (!step.empty() && step != ".")
            clean.append(clean.empty() ? "" : "/").append(step);
    }
    return clean;
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    return fnmatch(ToLower(pattern).c_str(), ToLower(name).c_str(), FNM_NOESCAPE) == 0;
}

std::string WithExtension(std::string_view name, std::string_view extension) {
    // A dot counts only after the last slash, so "data.v1/hull" has no extension and just gains
    // one.
    const auto last = name.find_last_of("./\\");
    const bool hasExtension = last != name.npos && name[last] == '.';
    return std::string(hasExtension ? name.substr(0, last) : name).append(extension);
}

} // namespace Korvane::Runtime
