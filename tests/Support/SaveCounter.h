#pragma once

#include <filesystem>
#include <string>

namespace Korvane::Testing {

/// Counts the saves of one file in a folder, as the system sees them: each puts a whole new file in its place.
class SaveCounter {
public:
    SaveCounter(const std::filesystem::path& folder, std::string name);
    SaveCounter(const SaveCounter&) = delete;
    SaveCounter& operator=(const SaveCounter&) = delete;
    ~SaveCounter();

    /// The saves since the last call.
    int Take();

private:
    const std::string Name;
    const int Watcher;
};

} // namespace Korvane::Testing
