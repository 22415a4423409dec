/*
 * Runs small threads that append letters to a shared Trace, so that a string shows which ran in a
 * pass and in what order. Pass selects once on Ticks and hands over the letters; the timing test
 * drives either scheduler itself.
 */
#include "Logic/Utils/Scheduler.h"

#include "Support/TestConsole.h"

#include <gmock/gmock.h>

namespace Korvane {
namespace {

// The console is a base class, so it is constructed before the schedulers that take it.
class SchedulerTest : public testing::Test, public Testing::TestConsole {
protected:
    /// A thread that notes its name at every pass.
    SchedulerThread SpawnTicker(char name) {
        return Ticks.Spawn(Lifetime, [this, name]() -> Thread {
            while (true) {
                Trace += name;
                // Even a wait of zero gives up the rest of the pass; without it this loop would
                // never return to the scheduler.
                co_await Wait(0);
            }
        });
    }

    /// What the threads noted during one pass.
    std::string Pass() {
        Ticks.Select(1);
        return std::exchange(Trace, {});
    }

    Scheduler Ticks{60, Console};
    Scheduler Seconds{1, Console};
    Scope Lifetime;
    std::string Trace;
};

TEST_F(SchedulerTest, RunsTheLatestQueuedFirstAndEachOnceAPass) {
    SpawnTicker('a');
    Ticks.Spawn(Lifetime, [this] { SpawnTicker('c'); });
    SpawnTicker('b');
    EXPECT_EQ(Pass(), "ba");
    // The first pass queued b, c and a again in that order, and the latest goes first.
    EXPECT_EQ(Pass(), "acb");
}

TEST_F(SchedulerTest, WaitsCountOnTheClockOfTheSchedulerThatRunsTheThread) {
    const struct {
        Scheduler& Runner;
        Wait Duration;
        double Amount;
        int Passes;
    } cases[] = {
        {Ticks, Ticks.Sleep(1), 1, 60},
        {Ticks, Seconds.Sleep(90), 1, 90},
        {Seconds, Seconds.Sleep(0.5), 0.2, 3},
        {Seconds, Seconds.Sleep(1), 1.0 / 60, 60},
        {Seconds, Wait(0), 0, 1},
    };
    for (const auto& test : cases) {
        // Run carries the body to its first wait at once, so only the passes of the wait are
        // counted. Steps of 0.2 reach 0.5 at the third pass, and sixty steps of 1/60 must not need
        // a sixty-first.
        const SchedulerThread thread = test.Runner.Run(Lifetime, [&]() -> Thread {
            Wait duration = test.Duration;
            co_await duration;
        });
        int passes = 0;
        for (; !thread.expired(); ++passes)
            test.Runner.Select(test.Amount);
        EXPECT_EQ(passes, test.Passes);
    }
}

TEST_F(SchedulerTest, StoppingDuringAPassLeavesTheOthersRunOnce) {
    SpawnTicker('a');
    const SchedulerThread notYetRun = SpawnTicker('b');
    SchedulerThread alreadyRun;
    Ticks.Spawn(Lifetime, [&](SchedulerThread self) -> Thread {
        Ticks.Stop(notYetRun);
        Ticks.Stop(alreadyRun);
        // Stopping itself does not end the running thread: it goes on to its wait and notes 's' in
        // the next pass.
        Ticks.Stop(self);
        co_await Wait(1);
        Trace += 's';
    });
    alreadyRun = SpawnTicker('c');
    // The thread belongs to Ticks, so stopping it through Seconds has no effect and 'd' is still
    // noted.
    Seconds.Stop(SpawnTicker('d'));
    EXPECT_EQ(Pass(), "dca");
    EXPECT_EQ(Pass(), "asd");
}

TEST_F(SchedulerTest, AResumedThreadRunsAtOnceAndNotAgainInThatPass) {
    const SchedulerThread ticker = SpawnTicker('a');
    Ticks.Spawn(Lifetime, [&] {
        // The ticker runs inside this call, before 'b', and is passed over when its own turn
        // comes.
        Ticks.Resume(ticker);
        Trace += 'b';
    });
    EXPECT_EQ(Pass(), "ab");
}

TEST_F(SchedulerTest, AFailingThreadIsReportedAndDroppedAlone) {
    SpawnTicker('a');
    // Queued last, this thread fails first; the ticker must still run, and the second pass must
    // log nothing more.
    Ticks.Spawn(Lifetime, [] { throw std::runtime_error("flat tyre"); });
    EXPECT_EQ(Pass(), "a");
    EXPECT_EQ(Pass(), "a");
    EXPECT_THAT(Log, testing::ElementsAre("Scheduler returned error: flat tyre"));
}

TEST_F(SchedulerTest, ThreadsEndWithTheirScopeOrAResetEvenInMidPass) {
    SpawnTicker('a');
    const Scope other;
    // This thread runs before the ticker and ends its scope. It lives in another scope, so it does
    // not end itself.
    Ticks.Spawn(other, [this] { Lifetime.End(); });
    EXPECT_EQ(Pass(), "");
    EXPECT_EQ(Ticks.ThreadCount(), 0);

    Ticks.Spawn(other, [this] { Trace += 'b'; });
    Ticks.Spawn(other, [this] { Ticks.Reset(); });
    EXPECT_EQ(Pass(), "");
}

TEST_F(SchedulerTest, CapturesLiveAsLongAsTheThread) {
    auto text = std::make_shared<std::string>("kept");
    const std::weak_ptr<std::string> watched = text;
    Ticks.Run(Lifetime, [this, text = std::move(text)]() -> Thread {
        co_await Wait(1);
        Trace = *text;
    });
    EXPECT_EQ(Pass(), "kept");
    // The closure held the last reference, so it must be gone once the thread has finished.
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace Korvane
