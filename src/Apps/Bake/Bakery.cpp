/*
 * Writes generated files and shares jobs among threads. Workers draw indexes from one counter, so
 * a long job holds up only its own worker.
 */
#include "Apps/Bake/Bakery.h"

#include "Host/HostError.h"

#include <atomic>
#include <future>
#include <thread>

namespace Korvane::Bake {

void Bakery::Write(std::string_view name, std::string_view contents) {
    if (!Output.Write(name, contents))
        throw HostError("cannot write " + (Output.GetRoot() / name).string());
}

void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    // The core count may be reported as 0, hence at least one worker.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++)
                job(index);
        });
    }
    // Waits for each worker and rethrows what its job threw.
    for (auto& worker : workers)
        worker.get();
}

} // namespace Korvane::Bake
