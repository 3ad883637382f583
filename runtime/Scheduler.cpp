#include "runtime/Scheduler.h"

#include <algorithm>

#include "runtime/EngineLog.h"
#include "runtime/Errors.h"
#include "runtime/Worker.h"

namespace {

Scheduler* current = nullptr;

// Keeps rounding in the sum of frame times from costing a delay a whole frame.
constexpr double ClockTolerance = 1e-6;

void RunOldest(std::deque<std::function<void()>>& actions) {
    const std::function<void()> action = std::move(actions.front());
    actions.pop_front();
    EngineLog::Guard(action);
}

Task<> EndAfter(double seconds) {
    const TaskSource<> source;
    Scheduler::Current().After(seconds, [source] { source.Succeed(); });
    return source.GetTask();
}

}  // namespace

Scheduler::Scheduler(Jobs jobs) : _worker(std::make_unique<Worker>(jobs == Jobs::OnWorker)) {
    if (current) throw InvalidOperationError("There is a scheduler already.");
    current = this;
}

Scheduler::~Scheduler() {
    FinishJobs();
    detail::PromiseBase::FreeAll();
    current = nullptr;
}

Scheduler& Scheduler::Current() {
    if (!current) throw InvalidOperationError("There is no scheduler.");
    return *current;
}

void Scheduler::Tick(double seconds) {
    _now += seconds;
    if (!_deliveries.empty()) DeliverJobs(_worker->TakeFinished(false));
    RunPosted();
    while (!_timers.empty() && _timers.front().due <= _now + ClockTolerance) {
        std::ranges::pop_heap(_timers, std::greater{});
        const std::function<void()> action = std::move(_timers.back().action);
        _timers.pop_back();
        EngineLog::Guard(action);
    }
    RunPosted();
}

void Scheduler::FinishJobs() {
    RunPosted();
    while (!_deliveries.empty()) {
        DeliverJobs(_worker->TakeFinished(true));
        RunPosted();
    }
}

int Scheduler::CoroutineCount() {
    return detail::PromiseBase::LiveCount();
}

void Scheduler::After(double seconds, std::function<void()> action) {
    // Never due within the tick that sets it.
    _timers.push_back({_now + std::max(seconds, 2 * ClockTolerance), _nextOrder++, std::move(action)});
    std::ranges::push_heap(_timers, std::greater{});
}

void Scheduler::Post(std::function<void()> action) {
    _posted.push_back(std::move(action));
}

void Scheduler::StartJob(std::function<void()> job, std::function<void()> deliver) {
    _deliveries.push_back(std::move(deliver));
    _worker->Add(std::move(job));
}

void Scheduler::DeliverJobs(size_t count) {
    for (size_t i = 0; i < count; ++i) RunOldest(_deliveries);
}

void Scheduler::RunPosted() {
    while (!_posted.empty()) RunOldest(_posted);
}

Task<> Delay(double seconds) {
    return seconds > 0 ? EndAfter(seconds) : CompletedTask();
}

Task<> Delay(double seconds, CancellationToken token) {
    const TaskSource<> source;
    const auto cancel = [source] { source.Fail(std::make_exception_ptr(OperationCancelledError())); };
    if (token.IsCancelled()) {
        cancel();
    } else if (seconds > 0) {
        Scheduler::Current().After(seconds, [source, token, id = token.Register(cancel)] {
            token.Unregister(id);
            source.Succeed();
        });
    } else {
        source.Succeed();
    }
    return source.GetTask();
}

Task<> NextFrame() {
    return EndAfter(0);
}
