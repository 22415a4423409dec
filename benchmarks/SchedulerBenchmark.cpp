/*
 * Times one Select call over twenty threads that never end and go back to waiting each time they
 * are resumed.
 */
#include "Logic/Utils/Scheduler.h"
#include "Runtime/ConsoleLog.h"

#include <benchmark/benchmark.h>

namespace Korvane {
namespace {

void SchedulerPass(benchmark::State& state) {
    const Runtime::NativeFileSystem nowhere({});
    Runtime::ConsoleLog console(nowhere, false);
    Scheduler scheduler(60, console);
    // Declared after the scheduler and so destroyed before it, which ends the threads' scope while
    // the scheduler still exists.
    const Scope lifetime;
    for (int i = 0; i < state.range(); ++i) {
        scheduler.Spawn(lifetime, []() -> Thread {
            while (true)
                co_await Wait(1);
        });
    }
    for (auto _ : state)
        scheduler.Select(1);
}
BENCHMARK(SchedulerPass)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Korvane
