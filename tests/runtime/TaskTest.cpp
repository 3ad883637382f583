/*
 * Drives coroutines, timers, cancellation, worker jobs and a semaphore by ticking a scheduler by
 * hand, so time passes only when a test says so. Note and PassThrough are small coroutines that
 * record in a vector when they were resumed, and the tests compare that order. A scheduler must
 * exist before a coroutine waits on it, and its destruction ends whatever still waits.
 */
#include <array>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "runtime/Scheduler.h"
#include "runtime/Semaphore.h"
#include "runtime/Task.h"
#include "runtime/TypeTable.h"
#include "tests/support/common/LogCapture.h"

namespace {

using testing::ElementsAre;

constexpr double Frame = 1.0 / 60;

struct Sleeper : Object {
    Task<int> Sleep(double seconds) const {
        co_await Delay(seconds);
        co_return answer;
    }

    AsyncHandler Fail() {
        // The wait puts the throw into a later tick, when the caller has long returned and cannot
        // catch it.
        co_await NextFrame();
        throw InvalidOperationError("broken");
    }

    int answer = 42;
};

Task<> Note(Task<> after, std::vector<int>* notes, int note) {
    co_await after;
    notes->push_back(note);
}

TEST(Task, AMemberCoroutineKeepsItsObjectUntilItEnds) {
    Scheduler scheduler;
    auto sleeper = New<Sleeper>();
    const std::weak_ptr<Sleeper> watcher = sleeper;
    const Task<int> task = sleeper->Sleep(0.016);
    // Drops the last reference outside the coroutine. The frame of 1/60 s is longer than the delay
    // of 0.016 s, so one tick ends it, and the object goes even though the task is still held.
    sleeper.reset();
    EXPECT_FALSE(watcher.expired());
    scheduler.Tick(Frame);
    EXPECT_EQ(task.Result(), 42);
    EXPECT_TRUE(watcher.expired());
}

TEST(Task, DelaysEndOnTheFrameClockInOrderOfTimeThenOfRequest) {
    Scheduler scheduler;
    std::vector<int> notes;
    const Task<> shared = Delay(0.016);
    Note(Delay(1), &notes, 4);
    Note(shared, &notes, 2);
    Note(shared, &notes, 3);
    Note(NextFrame(), &notes, 1);
    // Requested last but noted first, as a delay of 0 has the earliest time. The two waiters on
    // the shared delay keep the order in which they began to wait.
    Note(Delay(0), &notes, 0);
    // 59 frames come to about 0.983 s, just short of the delay of 1 s; the next tick reaches it.
    for (int frame = 0; frame < 59; ++frame) scheduler.Tick(Frame);
    EXPECT_THAT(notes, ElementsAre(0, 1, 2, 3));
    scheduler.Tick(Frame);
    EXPECT_EQ(notes.back(), 4);
}

// Waits of a frame, of a few frames and of any length, some set by timers as they run: each must run in the first
// tick that reaches it, and a tick's in order of time, then of request.
TEST(Task, TimersOfMixedLengthsRunInTheirTickInOrderOfTimeThenOfRequest) {
    struct Timer {
        double due;
        int firstTick;  // A timer set as a tick runs waits at least for the next.
    };
    Scheduler scheduler;
    // A fixed seed makes every run set the same timers.
    std::mt19937 random(7);
    std::vector<Timer> timers;
    std::vector<std::pair<int, int>> ran;  // (tick, id)
    int tick = 0;
    bool ticking = false;
    // Sets one timer, which sets another when it runs as long as nested is above 0. Ids are given
    // in the order of request, which the sort below relies on.
    std::function<void(int)> set = [&](int nested) {
        // Frame is listed twice, so that waits of one frame come up more often.
        const std::array<double, 5> lengths{0, Frame, Frame, 3 * Frame,
                                            std::uniform_real_distribution(0.0, 0.5)(random)};
        const double length = lengths.at(random() % lengths.size());
        const int id = static_cast<int>(timers.size());
        timers.push_back({scheduler.Now() + length, ticking ? tick + 1 : tick});
        scheduler.After(length, [&, id, nested] {
            ran.emplace_back(tick, id);
            if (nested > 0) set(nested - 1);
        });
    };
    std::vector<double> tickTimes;
    for (tick = 0; tick < 120; ++tick) {
        for (int i = static_cast<int>(random() % 6); i > 0; --i) set(static_cast<int>(random() % 3));
        ticking = true;
        scheduler.Tick(Frame);
        ticking = false;
        tickTimes.push_back(scheduler.Now());
    }
    // Sets nothing new from outside and ticks until the timers still pending, and those they set,
    // have run.
    for (ticking = true; ran.size() < timers.size(); ++tick) {
        scheduler.Tick(Frame);
        tickTimes.push_back(scheduler.Now());
    }

    ASSERT_EQ(ran.size(), timers.size());
    std::vector<std::pair<int, int>> expected;
    for (int id = 0; id < static_cast<int>(timers.size()); ++id) {
        const Timer& timer = timers[id];
        // Finds the tick in which the timer should run: the first one allowed whose time reaches
        // the due time. The small tolerance absorbs rounding in the sums of frames.
        int reached = timer.firstTick;
        while (tickTimes.at(reached) + 1e-6 < timer.due) ++reached;
        expected.emplace_back(reached, id);
    }
    // Sorted by tick and due time only. The sort is stable, so timers equal in both stay in order
    // of id, that is of request.
    std::ranges::stable_sort(expected, [&](const auto& a, const auto& b) {
        return std::pair(a.first, timers[a.second].due) < std::pair(b.first, timers[b.second].due);
    });
    EXPECT_EQ(ran, expected);
}

TEST(Task, CancellingEndsADelayAndItsWaitersAtOnce) {
    Scheduler scheduler;
    const CancellationSource source;
    std::vector<int> notes;
    const Task<> waiter = Note(Delay(5, source.Token()), &notes, 1);
    // Waits for both tasks although one is cancelled at once. It is done only after the tick ends
    // the other delay, and then reports the cancellation.
    const Task<> all = WhenAll({waiter, Delay(0.016)});
    source.Cancel();
    EXPECT_EQ(waiter.Status(), TaskStatus::Cancelled);
    // A token already cancelled wins even over a delay that has nothing to wait for.
    EXPECT_EQ(Delay(0, source.Token()).Status(), TaskStatus::Cancelled);
    EXPECT_FALSE(all.IsDone());
    scheduler.Tick(10);
    EXPECT_THROW(all.Result(), OperationCancelledError);
    EXPECT_TRUE(notes.empty());
}

TEST(Task, AHandlersFailureReachesTheLog) {
    LogCapture log;
    Scheduler scheduler;
    // The handler gives no task that could carry the exception, so the log is the only place it
    // can show.
    New<Sleeper>()->Fail();
    scheduler.Tick(Frame);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("InvalidOperationError: broken"));
}

Task<> WriteTwice(std::vector<std::thread::id>* threads) {
    const auto job = [] { return std::this_thread::get_id(); };
    for (int i = 0; i < 2; ++i) {
        const std::thread::id worker = co_await RunOnWorker(job);
        // The coroutine is back on the scheduler's thread after each job, so the vector needs no
        // lock. The last entry records that thread.
        threads->push_back(worker);
    }
    threads->push_back(std::this_thread::get_id());
}

TEST(Task, ExitFinishesJobsAndFreesWhatStillWaits) {
    std::vector<std::thread::id> threads;
    std::weak_ptr<Sleeper> watcher;
    const TaskSource<> late;
    std::vector<int> notes;
    {
        const Scheduler scheduler(Scheduler::Jobs::OnWorker);
        const auto sleeper = New<Sleeper>();
        watcher = sleeper;
        sleeper->Sleep(100);
        Note(late.GetTask(), &notes, 1);
        // The second job is asked for only after the first has come back, so the scheduler's end
        // must also finish jobs that arise while it is finishing others.
        WriteTwice(&threads);
    }
    const auto here = std::this_thread::get_id();
    EXPECT_THAT(threads, ElementsAre(testing::Ne(here), testing::Ne(here), here));
    EXPECT_TRUE(watcher.expired());
    EXPECT_EQ(Scheduler::CoroutineCount(), 0);
    // The coroutine that waited for this was freed with the scheduler, so nothing may be resumed
    // and no note appears.
    late.Succeed();
    EXPECT_TRUE(notes.empty());
}

Task<> PassThrough(Semaphore* gate, std::vector<int>* order, int id) {
    co_await gate->WaitAsync();
    order->push_back(id);
    gate->Release();
}

TEST(Semaphore, AdmitsALongQueueInOrder) {
    Scheduler scheduler;
    Semaphore gate(1);
    // Takes the only place, so that all the others have to queue.
    gate.WaitAsync();
    std::vector<int> order;
    for (int id = 0; id < 100'000; ++id) PassThrough(&gate, &order, id);
    EXPECT_TRUE(order.empty());
    // One release is enough: each coroutine let in releases the gate for the next, and the whole
    // queue passes within a single tick.
    gate.Release();
    scheduler.Tick(Frame);
    EXPECT_EQ(order.size(), 100'000U);
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

}  // namespace
