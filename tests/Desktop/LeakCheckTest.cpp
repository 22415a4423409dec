#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <latch>
#include <thread>
#include <vector>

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
    // reads. Threads that live side by side get blocks of their own, each a little further on, so one of the first few
    // hundred lies there. The check runs while that thread still holds its block.
    constexpr int ThreadsAtOnce = 64;
    bool checked = false;
    for (int batch = 0; batch < 64 && !checked; batch++) {
        std::array<std::uintptr_t, ThreadsAtOnce> blocks{};
        std::latch touched(ThreadsAtOnce);
        std::latch checkedBatch(1);
        std::vector<std::jthread> threads;
        for (std::uintptr_t& block : blocks)
            threads.emplace_back([&] {
                block = ThreadBlock(library, touch);
                touched.count_down();
                checkedBatch.wait();
            });
        touched.wait();
        if (std::ranges::any_of(blocks, [](std::uintptr_t block) { return block % 4096 == 16; })) {
            EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
            checked = true;
        }
        checkedBatch.count_down();
    }
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace Korvane::Desktop

#endif
