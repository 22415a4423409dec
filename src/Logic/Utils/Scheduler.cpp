#include "Logic/Utils/Scheduler.h"

#include <algorithm>
#include <string>

namespace Korvane {

struct ThreadRecord {
    Scope::Token Owner;
    ThreadFunction Function; // Holds the captures of the coroutine, so it is declared first and destroyed last.
    std::optional<Thread> Coroutine;
    double WakeTime = 0;
    std::uint64_t Ticket = 0; // Grows along the waiting list.
};

namespace {

/// Keeps sixty frames of 1/60 s from falling just short of a second.
constexpr double ClockTolerance = 1e-9;

bool IsOrphan(const std::shared_ptr<ThreadRecord>& record) {
    return record->Owner.expired();
}

std::shared_ptr<ThreadRecord> MakeRecord(const Scope& owner, ThreadFunction function) {
    return std::make_shared<ThreadRecord>(owner.GetToken(), std::move(function));
}

} // namespace

Thread ThreadFunction::Call(const std::function<void()>& body) {
    body();
    co_return;
}

Scheduler::Scheduler(double secondMultiplier, ConsoleService& console)
    : SecondMultiplier(secondMultiplier), Console(console) {}

void Scheduler::Select(double amount) {
    Time += amount;
    std::erase_if(Threads, IsOrphan);

    // A thread may change the list in any way, so the pass keeps its place by ticket.
    std::uint64_t place = NextTicket;
    const auto isNext = [&](const Record& record) {
        return record->Ticket < place && record->WakeTime <= Time + ClockTolerance;
    };
    while (true) {
        const auto next = std::find_if(Threads.rbegin(), Threads.rend(), isNext);
        if (next == Threads.rend())
            return;
        place = (*next)->Ticket;
        Resume(*next);
    }
}

SchedulerThread Scheduler::Spawn(const Scope& owner, ThreadFunction function) {
    const Record record = MakeRecord(owner, std::move(function));
    Queue(record, Time);
    return record;
}

SchedulerThread Scheduler::Run(const Scope& owner, ThreadFunction function) {
    const Record record = MakeRecord(owner, std::move(function));
    Step(record);
    return record;
}

void Scheduler::Stop(const SchedulerThread& thread) {
    std::erase(Threads, thread.lock());
}

void Scheduler::Resume(const SchedulerThread& thread) {
    const Record record = thread.lock();
    if (std::erase(Threads, record) > 0)
        Step(record);
}

void Scheduler::Reset() {
    Time = 0;
    Threads.clear();
}

std::size_t Scheduler::ThreadCount() const {
    return Threads.size() - std::ranges::count_if(Threads, IsOrphan);
}

void Scheduler::Queue(const Record& record, double wakeTime) {
    record->WakeTime = wakeTime;
    record->Ticket = NextTicket++;
    Threads.push_back(record);
}

void Scheduler::Step(const Record& record) {
    if (IsOrphan(record))
        return;
    try {
        if (!record->Coroutine)
            record->Coroutine.emplace(record->Function.Start(record));
        if (const auto wait = record->Coroutine->Step(record))
            Queue(record, Time + *wait);
    } catch (const std::exception& failure) {
        Console.Print(std::string("Scheduler returned error: ") + failure.what());
    }
}

} // namespace Korvane
