#pragma once

#include <cstdint>

#include "runtime/Task.h"

namespace Extension {

namespace Async::TaskExt {

/// Whole milliseconds per frame. It is 0 until `SetFrameTime` runs, and till then frame delays end at once.
int Frame();

/// From the application's target frame rate; 0 without one.
void SetFrameTime();

Task<> DelayFrame(uint16_t countFrames = 1);

/// Lets the task run on by itself and logs its failure, or a cancellation that is still to come.
void Forget(const Task<>& task);

}  // namespace Async::TaskExt

namespace TaskExt = Async::TaskExt;

}  // namespace Extension
