#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/Cancellation.h"
#include "runtime/Task.h"

class Worker;

/// Runs waiting coroutines on the frame clock. One exists at a time, on the main thread.
class Scheduler {
public:
    enum class Jobs {
        OnWorker,    ///< Jobs run on a thread and are delivered by the first tick after they end.
        InLockstep,  ///< Jobs run inside the next tick, so that a seeded run repeats exactly.
    };

    explicit Scheduler(Jobs jobs = Jobs::InLockstep);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    /// Finishes pending jobs, then frees every suspended coroutine.
    ~Scheduler();

    /// Fails with `InvalidOperationError` when there is none.
    static Scheduler& Current();

    /// Moves the clock on by one frame and resumes whatever is due: finished jobs, then delays in order of time.
    void Tick(double seconds);

    /// Waits for every job and delivers it, those that the deliveries start included. No time passes.
    void FinishJobs();

    /// Seconds on the frame clock.
    double Now() const { return _now; }

    /// How many coroutines are suspended or running.
    static int CoroutineCount();

    /// Runs `action` in the first later tick at which `seconds` have passed.
    void After(double seconds, std::function<void()> action);

    /// Runs `action` once the current step has unwound: later in this tick, or else in the next.
    void Post(std::function<void()> action);

    /// Runs `job`, which must not throw, off the main thread and after earlier jobs; then `deliver` on the main thread.
    void StartJob(std::function<void()> job, std::function<void()> deliver);

private:
    struct Timer {
        double due;
        uint64_t order;
        std::function<void()> action;

        bool operator>(const Timer& other) const { return std::pair(due, order) > std::pair(other.due, other.order); }
    };

    /// The earliest timer, if it is due.
    Timer* NextDue();
    void DeliverJobs(size_t count);
    void RunPosted();

    double _now = 0;
    uint64_t _nextOrder = 0;
    // Most timers are set in the order in which they fall due, since most are waits of one length, a frame above all:
    // those wait in a queue, from `_queueStart` on, and the rest in a heap with the earliest on top.
    std::vector<Timer> _queue;
    size_t _queueStart = 0;
    std::vector<Timer> _heap;
    std::deque<std::function<void()>> _posted;
    std::deque<std::function<void()>> _deliveries;  // One for each undelivered job, oldest first.
    std::unique_ptr<Worker> _worker;
};

/// Ends after `seconds` on the frame clock, or at once for 0 or less.
Task<> Delay(double seconds);

/// The same, but cancelling `token` ends it at once with `OperationCancelledError`.
Task<> Delay(double seconds, CancellationToken token);

/// Ends in the next frame.
Task<> NextFrame();

/// Runs `job` off the main thread; the task ends on the main thread with its result or failure.
template <class Job>
Task<std::invoke_result_t<Job&>> RunOnWorker(Job job) {
    using Result = std::invoke_result_t<Job&>;
    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> result;
        std::exception_ptr failure;
    };
    const auto outcome = std::make_shared<Outcome>();
    const TaskSource<Result> source;
    Scheduler::Current().StartJob(
        [job = std::move(job), outcome = outcome.get()]() mutable {
            try {
                if constexpr (std::is_void_v<Result>) {
                    job();
                    outcome->result = true;
                } else {
                    outcome->result = job();
                }
            } catch (...) {
                outcome->failure = std::current_exception();
            }
        },
        [source, outcome] {
            if (outcome->result) {
                source.Succeed(std::move(*outcome->result));
            } else {
                source.Fail(outcome->failure);
            }
        });
    return source.GetTask();
}
