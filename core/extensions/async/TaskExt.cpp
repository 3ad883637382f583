/*
 * Keeps one frame length for all frame delays and watches tasks nobody awaits.
 */
#include "core/extensions/async/TaskExt.h"

#include "engine/scene/Application.h"
#include "runtime/Scheduler.h"

namespace Extension::Async::TaskExt {

namespace {

constexpr int MillisecondsPerSecond = 1000;

int frame = 0;

AsyncHandler Watch(Task<> task) {
    co_await task;
}

}  // namespace

int Frame() {
    return frame;
}

void SetFrameTime() {
    const int rate = Engine::Application::Current().TargetFrameRate;
    // Whole division: 60 frames a second give 16 ms, and rates above 1000 give 0.
    frame = rate > 0 ? MillisecondsPerSecond / rate : 0;
}

Task<> DelayFrame(uint16_t countFrames) {
    return Delay(static_cast<double>(countFrames * frame) / MillisecondsPerSecond);
}

void Forget(const Task<>& task) {
    // A task that has succeeded or was already cancelled needs no watcher.
    if (task.Status() == TaskStatus::Running || task.Status() == TaskStatus::Failed) Watch(task);
}

}  // namespace Extension::Async::TaskExt
