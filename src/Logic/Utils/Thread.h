#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Korvane {

struct ThreadRecord;

/// Names a thread, to stop or resume it. It does not keep the thread alive; `expired()` tells that it has ended.
using SchedulerThread = std::weak_ptr<ThreadRecord>;

/// What a cooperative thread's function returns. Only a `Scheduler` runs it.
class [[nodiscard]] Thread {
public:
    struct promise_type {
        Thread get_return_object() { return Thread(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        SchedulerThread Record;
        std::optional<double> Waiting;
        std::exception_ptr Failure;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Thread(Thread&& other) noexcept : Body(std::exchange(other.Body, nullptr)) {}
    Thread& operator=(Thread&&) = delete;
    ~Thread() {
        if (Body)
            Body.destroy();
    }

    /// Runs the thread until it gives up control and returns how long it wants to wait; none when it is done.
    /// Throws what the thread threw.
    std::optional<double> Step(SchedulerThread record) {
        promise_type& promise = Body.promise();
        promise.Record = std::move(record);
        Body.resume();
        if (promise.Failure)
            std::rethrow_exception(promise.Failure);
        return std::exchange(promise.Waiting, std::nullopt);
    }

private:
    explicit Thread(Coroutine body) : Body(body) {}

    Coroutine Body;
};

/// `co_await Wait(n)` gives up control for n units of the scheduler that runs the thread, and gives the thread's
/// record.
class [[nodiscard]] Wait {
public:
    explicit Wait(double count) : Count(count) {}

    bool await_ready() const { return false; }
    void await_suspend(Thread::Coroutine thread) {
        Promise = &thread.promise();
        Promise->Waiting = Count;
    }
    SchedulerThread await_resume() const { return Promise->Record; }

private:
    double Count;
    Thread::promise_type* Promise = nullptr;
};

} // namespace Korvane
