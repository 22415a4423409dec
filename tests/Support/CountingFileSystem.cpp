/*
 * Adds up the sizes of successful reads; a read without contents adds nothing.
 */
#include "Support/CountingFileSystem.h"

namespace Korvane::Testing {

std::optional<std::string> CountingFileSystem::Read(std::string_view name) const {
    auto contents = Files.Read(name);
    Count += contents ? contents->size() : 0;
    return contents;
}

} // namespace Korvane::Testing
