#include "Support/SaveCounter.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace Korvane::Testing {

SaveCounter::SaveCounter(const std::filesystem::path& folder, std::string name)
    : Name(std::move(name)), Watcher(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // A save writes a draft beside the file and renames it over the file. Both ends of the move are watched, since
    // the system folds an event into the one before it when the two are alike.
    if (Watcher < 0 || inotify_add_watch(Watcher, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO) < 0)
        throw std::runtime_error("cannot watch " + folder.native());
}

SaveCounter::~SaveCounter() {
    close(Watcher);
}

int SaveCounter::Take() {
    int saves = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = read(Watcher, buffer, sizeof buffer)) > 0;) {
        for (ssize_t offset = 0; offset < length;) {
            inotify_event event;
            std::memcpy(&event, buffer + offset, sizeof event);
            if ((event.mask & IN_MOVED_TO) && event.len > 0 && Name == buffer + offset + sizeof event)
                ++saves;
            offset += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    return saves;
}

} // namespace Korvane::Testing
