#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace Engine {

/// The software GL driver compiles a program for each new way in which it is drawn, when it is first drawn so, on the
/// thread that draws: the dozen or so of the first frame took it a second when its cache was empty. A warm-up draws
/// each program in each of its ways, where nothing shows, on threads of its own with GL contexts of their own, while
/// the game goes on. Those contexts share nothing with the game's; what they leave behind is the driver's shader cache
/// on disk, from which the game's own context then readies each program in a few milliseconds.
class ShaderWarmUp {
public:
    /// Runs with a context of its own current: the GL objects that it needs it makes, and they go with it.
    using Job = std::function<void()>;

    ShaderWarmUp() = default;
    ShaderWarmUp(const ShaderWarmUp&) = delete;
    ShaderWarmUp& operator=(const ShaderWarmUp&) = delete;
    /// Waits for the jobs.
    ~ShaderWarmUp() = default;

    /// Whether the current context is the software driver's and its cache is in use. Elsewhere a warm-up would do no
    /// good: the drawing context would compile everything again.
    static bool IsUseful();

    /// Starts the jobs, on up to eight threads with a context each.
    void Start(std::vector<Job> jobs);

    /// True until every job is done.
    bool IsRunning() const { return !_done.load(std::memory_order_acquire); }

    /// Returns once every job is done.
    void Wait();

private:
    std::atomic<bool> _done{true};
    std::jthread _thread;  // Last, so that it is joined before the rest goes.
};

}  // namespace Engine
