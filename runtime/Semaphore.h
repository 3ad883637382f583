#pragma once

#include <deque>

#include "runtime/Task.h"

/// A counting semaphore for tasks that admits waiters in the order in which they came. Main thread only.
class Semaphore {
public:
    explicit Semaphore(int count) : _free(count) {}

    /// Ends when the caller is admitted. Throws `ObjectDisposedError` after `Dispose`.
    Task<> WaitAsync();

    void Release();

    /// Refuses new waiters. Those already waiting are still admitted in turn.
    void Dispose() { _disposed = true; }

private:
    int _free;
    bool _disposed = false;
    std::deque<TaskSource<>> _waiters;
};
