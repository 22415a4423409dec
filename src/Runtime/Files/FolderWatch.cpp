/*
 * Finds changed files by comparing two maps of names to revisions: the one kept from the last look
 * and a fresh one.
 */
#include "Runtime/Files/FolderWatch.h"

#include "Runtime/Files/FileName.h"

#include <utility>

namespace Korvane::Runtime {

// Look uses Files and Monitor, so Seen must stay declared after them. Files found by this first
// look are not reported.
FolderWatch::FolderWatch(const FileSystem& files, FolderMonitor monitor)
    : Files(files), Monitor(std::move(monitor)), Seen(Look()) {}

FolderWatch::Revisions FolderWatch::Look() const {
    Revisions revisions;
    for (const std::string& name : Files.List(Monitor.Folder)) {
        const bool nested = name.find('/') != name.npos;
        if ((Monitor.Recursive || !nested) && MatchesWildcard(name, Monitor.Pattern))
            revisions[name] = Files.Revision(Monitor.Folder + '/' + name);
    }
    return revisions;
}

void FolderWatch::Poll() {
    Revisions before = std::exchange(Seen, Look());
    for (const auto& [name, revision] : Seen) {
        // A name missing from the earlier map gets an empty revision here, which differs from an
        // actual one. Files that have gone are not reported.
        if (before[name] != revision)
            Monitor.Changed(name);
    }
}

} // namespace Korvane::Runtime
