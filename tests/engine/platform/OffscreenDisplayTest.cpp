#include <chrono>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/OffscreenDisplay.h"
#include "engine/scene/Application.h"
#include "tests/support/engine/EngineTest.h"

namespace Engine {
namespace {

/// The threads of the process, as the system counts them.
ptrdiff_t ThreadCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

/// The count once it has come down to `expected`, or after a second of waiting for it.
ptrdiff_t ThreadCountSettledAt(ptrdiff_t expected) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (ThreadCount() != expected && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ThreadCount();
}

using OffscreenDisplayTest = EngineTest;

TEST_F(OffscreenDisplayTest, TakesTheDriversThreadsWithItAndTheNextOneDrawsTheSame) {
    Application::Current().ScreenSize = {90, 160};
    Place("components: {Camera: {}, Atmosphere: {climate: {horizon: [0, 0, 1]}}}");
    Place(
        "{transform: {position: [0, 0, 8]}, components: {MeshRenderer: {mesh: {shapes: [{kind: Box}]}, "
        "material: {shader: Unlit, color: [1, 0, 0]}}}}");
    const ptrdiff_t before = ThreadCount();
    std::optional<OffscreenDisplay> display;
    display.emplace();
    // The driver draws on threads of its own, and the first picture also waits for the warm-up's.
    const Snapshot first = display->Capture();

    display.reset();
    EXPECT_EQ(ThreadCountSettledAt(before), before);

    display.emplace();
    EXPECT_TRUE(display->Capture().Rgba == first.Rgba);
    EXPECT_EQ(first.At(45, 80), (Color{1, 0, 0}));
}

}  // namespace
}  // namespace Engine
