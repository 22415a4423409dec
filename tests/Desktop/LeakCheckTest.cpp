#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <thread>

namespace Korvane::Desktop {
namespace {

// The software GL driver compiles shaders with this library, which keeps a thread-local profiler pointer.
constexpr const char* DriverCompiler = "libLLVM-15.so.1";
constexpr const char* ThreadLocalUser = "_ZN4llvm28getTimeTraceProfilerInstanceEv";

/// The address of this thread's block of the library's thread-local storage, made on first use.
std::uintptr_t ThreadBlock(void* library, void* (*touch)()) {
    touch();
    void* block = nullptr;
    dlinfo(library, RTLD_DI_TLS_DATA, &block);
    return reinterpret_cast<std::uintptr_t>(block);
}

TEST(LeakCheck, ScansEveryThreadWhereverTheDriverPutsItsThreadStorage) {
    void* library = dlopen(DriverCompiler, RTLD_NOW);
    if (!library)
        GTEST_SKIP() << DriverCompiler << " is not installed";
    const auto touch = reinterpret_cast<void* (*)()>(dlsym(library, ThreadLocalUser));
    ASSERT_NE(touch, nullptr);

    // A block 16 bytes past a page boundary looks to the leak checker like one with a header before it, which it
    // reads. Each new thread's block lies a little further on, so one of the first few hundred lies there.
    bool checked = false;
    for (int thread = 0; thread < 4000 && !checked; thread++)
        std::thread([&] {
            if (ThreadBlock(library, touch) % 4096 == 16) {
                EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
                checked = true;
            }
        }).join();
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace Korvane::Desktop

#endif
