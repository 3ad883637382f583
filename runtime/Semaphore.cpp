#include "runtime/Semaphore.h"

#include "runtime/Errors.h"
#include "runtime/Scheduler.h"

Task<> Semaphore::WaitAsync() {
    if (_disposed) throw ObjectDisposedError("The semaphore has been disposed.");
    if (_free == 0) return _waiters.emplace_back().GetTask();
    --_free;
    return CompletedTask();
}

void Semaphore::Release() {
    if (_waiters.empty()) {
        ++_free;
        return;
    }
    // Posted, so that a long queue of waiters that finish at once does not deepen the stack.
    Scheduler::Current().Post([next = _waiters.front()] { next.Succeed(); });
    _waiters.pop_front();
}
