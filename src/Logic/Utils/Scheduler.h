#pragma once

#include "Host/ConsoleService.h"
#include "Logic/Utils/Scope.h"
#include "Logic/Utils/Thread.h"

#include <functional>
#include <vector>

namespace Korvane {

/// The body of a thread: a coroutine, which may take its own record, or a plain function that never waits.
class ThreadFunction {
public:
    template <class Function>
    ThreadFunction(Function function) {
        if constexpr (std::is_invocable_v<Function&, SchedulerThread>)
            Start = std::move(function);
        else if constexpr (std::is_void_v<std::invoke_result_t<Function&>>)
            Start = [body = std::function<void()>(std::move(function))](SchedulerThread) { return Call(body); };
        else
            Start = [body = std::move(function)](SchedulerThread) mutable { return body(); };
    }

    std::function<Thread(SchedulerThread)> Start;

private:
    static Thread Call(const std::function<void()>& body);
};

/// Runs cooperative threads by a clock of its own.
class Scheduler {
public:
    /// `secondMultiplier` is the number of clock units in a second.
    Scheduler(double secondMultiplier, ConsoleService& console);

    /// Advances the clock and runs the threads that are due, the latest queued first.
    /// Threads that are queued meanwhile wait for the next pass.
    void Select(double amount);

    /// Queues a thread for the next pass. It ends with `owner` at the latest.
    SchedulerThread Spawn(const Scope& owner, ThreadFunction function);
    /// Runs a new thread at once, up to its first wait.
    SchedulerThread Run(const Scope& owner, ThreadFunction function);
    /// Drops a thread that waits here. One that is running is not affected.
    void Stop(const SchedulerThread& thread);
    /// Runs a thread that waits here at once.
    void Resume(const SchedulerThread& thread);

    /// To be awaited: a `Wait` of so many of this scheduler's seconds.
    Wait Sleep(double seconds) const { return Wait(seconds * SecondMultiplier); }

    /// Makes the scheduler as new: no threads, and the clock at 0.
    void Reset();
    double GetTime() const { return Time; }
    std::size_t ThreadCount() const;

private:
    using Record = std::shared_ptr<ThreadRecord>;

    void Queue(const Record& record, double wakeTime);
    void Step(const Record& record);

    double Time = 0;
    double SecondMultiplier;
    std::vector<Record> Threads;
    std::uint64_t NextTicket = 0;
    ConsoleService& Console;
};

} // namespace Korvane
