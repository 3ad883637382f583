#pragma once

#include <chrono>

namespace Engine {

/// Decides when each frame starts and how much time it stands for. It reads no clock and does not wait.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        Clock::time_point Start;
        double Seconds;
    };

    /// The most that one frame stands for, so that the game does not leap ahead after a stall.
    static constexpr double LongestFrame = 0.1;

    explicit FramePacer(Clock::time_point firstStart) : _start(firstStart) {}

    /// The frame after the one that finished `now`. It stands for exactly one period, unless the game has fallen
    /// more than a period behind: then it makes up the time at once rather than by a burst of frames.
    Frame Next(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point _start;
};

}  // namespace Engine
