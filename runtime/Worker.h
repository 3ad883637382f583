#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// Runs jobs one after another, on a thread of its own or, without one, whenever it is asked for results.
class Worker {
public:
    explicit Worker(bool threaded);
    ~Worker();

    void Add(std::function<void()> job);

    /// How many jobs have ended since the last call. With `wait`, all of them end first.
    size_t TakeFinished(bool wait);

private:
    void Serve();
    void RunOldest(std::unique_lock<std::mutex>& lock);

    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;  // The running job stays at the front until it ends.
    size_t _finished = 0;
    bool _stopping = false;
    std::thread _thread;
};
