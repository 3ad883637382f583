#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/platform/Host.h"
#include "tests/support/common/LogCapture.h"
#include "tests/support/common/TempFolder.h"

/// Runs the engine on a virtual clock, over the game's assets and a fresh data folder.
/// Any error in the log that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }

    /// Takes the orderly exit and starts again over the same folders. Call it after writing to `extraAssets`.
    void Restart(uint64_t seed = 1);

    void Step(int frames = 1);

    /// Steps until `done` holds; false if it never does.
    bool StepUntil(const std::function<bool()>& done, int frameLimit = 3600);

    /// Steps until the task ends, and gives its result or throws its failure.
    template <class T>
    T Await(const Task<T>& task) {
        StepUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// Places a template given as YAML in the active scene.
    Ref<Engine::SceneObject> Place(std::string_view yaml);

    LogCapture log;
    TempFolder dataFolder;
    TempFolder extraAssets;  ///< Laid over the game's.
    std::optional<Engine::Host> host;
};
