// Stands in for the C library's open for the whole test program, and hands every call on to it but those that a test
// asks to be interrupted.

#include "Support/InterruptedOpens.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>

namespace {

using Open = int (*)(const char*, int, ...);

std::atomic<int> OpensToInterrupt = 0;

bool TakeInterruption() {
    int left = OpensToInterrupt.load();
    while (left > 0 && !OpensToInterrupt.compare_exchange_weak(left, left - 1)) {
    }
    return left > 0;
}

int OpenOrInterrupt(Open open, const char* path, int flags, mode_t mode) {
    if (TakeInterruption()) {
        errno = EINTR;
        return -1;
    }
    return open(path, flags, mode);
}

/// Only a file that is made takes a mode.
mode_t TakeMode(int flags, va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

} // namespace

namespace Korvane::Testing {

void InterruptOpens(int count) {
    OpensToInterrupt = count;
}

} // namespace Korvane::Testing

extern "C" int open(const char* path, int flags, ...) {
    static const Open next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = TakeMode(flags, arguments);
    va_end(arguments);
    return OpenOrInterrupt(next, path, flags, mode);
}

// The same call where files are opened with 64-bit offsets.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));
