#pragma once

#include "Host/FileService.h"

#include <map>

namespace Korvane::Runtime {

/// Serves one folder monitor by comparing the files' revisions from look to look.
class FolderWatch {
public:
    FolderWatch(const FileSystem& files, FolderMonitor monitor);

    /// Reports each file that is new or has changed since the last look.
    void Poll();

private:
    using Revisions = std::map<std::string, std::optional<std::int64_t>>;

    Revisions Look() const;

    const FileSystem& Files;
    FolderMonitor Monitor;
    Revisions Seen;
};

} // namespace Korvane::Runtime
