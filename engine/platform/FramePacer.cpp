/*
 * Advances a schedule of frame starts by one period per call, and restarts it from the present
 * once it lags too far.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace Engine {

FramePacer::Frame FramePacer::Next(Clock::time_point now, int framesPerSecond) {
    using Seconds = std::chrono::duration<double>;
    const Seconds period(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60));
    _start += std::chrono::round<Clock::duration>(period);
    const Seconds late = now - _start;
    // At 60 frames a second, being 10 ms late keeps the schedule; 30 ms late starts now and stands
    // for 46.7 ms. An early finish gives a start still ahead.
    if (late <= period) return {_start, period.count()};
    _start = now;
    return {now, std::min((period + late).count(), LongestFrame)};
}

}  // namespace Engine
