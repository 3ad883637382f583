/*
 * Feeds the pacer made-up times, so no real clock is involved, and checks how much time a frame
 * stands for and when it starts.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr FramePacer::Clock::time_point Origin{};

TEST(FramePacer, FramesThatKeepUpOnAverageEachStandForExactlyOnePeriod) {
    FramePacer pacer(Origin);
    FramePacer::Frame frame{Origin, 0};
    auto now = Origin;
    for (int count = 0; count < 600; ++count) {
        // Work on a frame begins no earlier than its Start. Three frames cost 25 + 4 + 4 = 33 ms
        // out of 50, so the two short ones make up for the long one.
        now = std::max(now, frame.Start) + (count % 3 == 0 ? 25ms : 4ms);
        frame = pacer.Next(now, 60);
        ASSERT_EQ(frame.Seconds, 1.0 / 60);
    }
    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(frame.Start - Origin), 10s);
}

TEST(FramePacer, SlowFramesKeepToTheClockButAStallIsNotMadeUp) {
    FramePacer pacer(Origin);
    auto now = Origin;
    double played = 0;
    for (int count = 0; count < 400; ++count) played += pacer.Next(now += 25ms, 60).Seconds;
    EXPECT_NEAR(played, 10, 0.02);

    EXPECT_EQ(pacer.Next(now += 1h, 60).Seconds, FramePacer::LongestFrame);
    // After the stall the schedule counts from the present, with no rush through the missed hour.
    EXPECT_GT(pacer.Next(now + 1ms, 60).Start, now + 16ms);
}

}  // namespace
}  // namespace Engine
