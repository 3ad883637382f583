/*
 * Runs timers, posted actions and job deliveries on the frame clock. A tick moves the clock on,
 * delivers finished jobs, runs posted actions, then runs due timers one at a time and ends with
 * whatever those posted. A delay is a task source that a timer completes, so its waiters resume
 * inside the timer's action. The free functions reach the one instance through `current`, so it
 * must exist before a positive delay or NextFrame is asked for.
 */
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
    // Taken off before it runs, so that an action which drains the queue again, say through
    // FinishJobs, does not meet itself.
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
    // Throwing here skips the destructor, so the existing scheduler stays current.
    if (current) throw InvalidOperationError("There is a scheduler already.");
    current = this;
}

Scheduler::~Scheduler() {
    // Both steps come while `current` is still set, since deliveries and the locals of freed
    // coroutines may ask for the scheduler.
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
    while (Timer* timer = NextDue()) {
        // The action is moved out and its timer removed before the call, because an action that
        // calls After changes both vectors and would leave `timer` dangling.
        const std::function<void()> action = std::move(timer->action);
        if (timer == _heap.data()) {
            std::ranges::pop_heap(_heap, std::greater{});
            _heap.pop_back();
        } else if (++_queueStart == _queue.size()) {
            _queue.clear();
            _queueStart = 0;
        }
        EngineLog::Guard(action);
    }
    // Those that have run are dropped once they are half the queue, so that moving the rest costs less than they did.
    if (_queueStart > _queue.size() / 2) {
        _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(_queueStart));
        _queueStart = 0;
    }
    RunPosted();
}

Scheduler::Timer* Scheduler::NextDue() {
    Timer* next = _queueStart < _queue.size() ? &_queue[_queueStart] : nullptr;
    if (!_heap.empty() && (!next || *next > _heap.front())) next = &_heap.front();
    // Ten ticks of 0.1 add up to 0.9999999999999999; the tolerance still lets a delay of 1 end in
    // the tenth tick, not the eleventh.
    return next && next->due <= _now + ClockTolerance ? next : nullptr;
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

// The least delay is twice the tolerance because NextDue accepts timers up to one tolerance ahead.
// Otherwise a coroutine looping on NextFrame would be due again at once and Tick would never end.
void Scheduler::After(double seconds, std::function<void()> action) {
    // Never due within the tick that sets it.
    const double due = _now + std::max(seconds, 2 * ClockTolerance);
    // Those queued that fall due later make way, to the heap.
    while (_queue.size() > _queueStart && _queue.back().due > due) {
        // With 1.0 and 5.0 queued, a new 2.0 sends 5.0 to the heap and follows 1.0, so the queue
        // stays sorted.
        _heap.push_back(std::move(_queue.back()));
        std::ranges::push_heap(_heap, std::greater{});
        _queue.pop_back();
    }
    _queue.push_back({due, _nextOrder++, std::move(action)});
}

void Scheduler::Post(std::function<void()> action) {
    _posted.push_back(std::move(action));
}

void Scheduler::StartJob(std::function<void()> job, std::function<void()> deliver) {
    // Deliveries are matched to jobs by position alone, so jobs must finish in the order in which
    // they were added. The delivery also owns the outcome that a RunOnWorker job writes through a
    // plain pointer.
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
        // A cancelled delay leaves its timer in place; when that falls due, Succeed finds the task
        // already ended and does nothing.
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
