/*
 * Keeps a locked queue of jobs that either a dedicated thread drains as they arrive or the caller
 * drains when it collects the count of finished ones. Both ways share one routine, which runs the
 * oldest job with the lock released.
 */
#include "runtime/Worker.h"

#include <utility>

Worker::Worker(bool threaded) {
    if (threaded) _thread = std::thread(&Worker::Serve, this);
}

Worker::~Worker() {
    if (!_thread.joinable()) return;
    {
        const std::lock_guard lock(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void Worker::Add(std::function<void()> job) {
    const std::lock_guard lock(_lock);
    _jobs.push_back(std::move(job));
    _changed.notify_all();
}

size_t Worker::TakeFinished(bool wait) {
    std::unique_lock lock(_lock);
    if (!_thread.joinable()) {
        while (!_jobs.empty()) RunOldest(lock);
    } else if (wait) {
        // An empty queue also means that no job is running, since a job is removed only after it
        // returns.
        _changed.wait(lock, [this] { return _jobs.empty(); });
    }
    return std::exchange(_finished, 0);
}

void Worker::Serve() {
    std::unique_lock lock(_lock);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        // Stopping alone does not end the loop; jobs still queued run first.
        if (_jobs.empty()) return;
        RunOldest(lock);
        _changed.notify_all();
    }
}

void Worker::RunOldest(std::unique_lock<std::mutex>& lock) {
    const std::function<void()> job = std::move(_jobs.front());
    // Unlocked so that others, and the job itself, can add jobs meanwhile.
    lock.unlock();
    job();
    lock.lock();
    _jobs.pop_front();
    ++_finished;
}
