/*
 * Hands twenty jobs to the shader warm-up, one of which throws, and waits for them. The jobs
 * record their number and thread in shared sets, which are examined once Wait has returned. The
 * test is skipped where the warm-up is of no use.
 */
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/platform/OffscreenDisplay.h"
#include "engine/render/ShaderWarmUp.h"
#include "tests/support/engine/EngineTest.h"

namespace Engine {
namespace {

class ShaderWarmUpTest : public EngineTest {
protected:
    ShaderWarmUpTest() { display.emplace(); }

    std::optional<OffscreenDisplay> display;
};

TEST_F(ShaderWarmUpTest, RunsEveryJobWithAContextOfItsOwnOffTheGamesThreadAndGoesOnPastAFailure) {
    if (!ShaderWarmUp::IsUseful()) GTEST_SKIP() << "Only the software driver, with its cache, is warmed up.";
    constexpr int JobCount = 20;
    constexpr int Failing = 3;
    std::mutex guard;
    std::set<int> done;
    std::set<std::thread::id> threads;
    std::vector<ShaderWarmUp::Job> jobs;
    jobs.reserve(JobCount);
    for (int i = 0; i < JobCount; ++i) {
        // The number is copied, as the loop variable changes. The rest is captured by reference,
        // so Wait has to return before these locals go out of scope.
        jobs.emplace_back([&, i] {
            if (i == Failing) throw std::runtime_error("a program at fault");
            GLuint texture = 0;
            glGenTextures(1, &texture);
            const std::scoped_lock lock(guard);
            // Without a current context GL gives neither a renderer name nor a texture, so a
            // number in the set stands for a working context.
            if (glGetString(GL_RENDERER) && texture != 0) done.insert(i);
            threads.insert(std::this_thread::get_id());
        });
    }

    ShaderWarmUp warmUp;
    warmUp.Start(std::move(jobs));
    EXPECT_TRUE(warmUp.IsRunning());
    warmUp.Wait();
    EXPECT_FALSE(warmUp.IsRunning());

    EXPECT_EQ(done.size(), JobCount - 1);
    EXPECT_FALSE(done.contains(Failing));
    EXPECT_LE(threads.size(), 8U);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    // The game's context is still its own.
    EXPECT_NE(glGetString(GL_RENDERER), nullptr);
    // Errors raised in the jobs' contexts must not turn up in this one.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace Engine
