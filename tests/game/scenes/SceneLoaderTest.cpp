/*
 * Switches scenes in the engine's world through the loader and checks which scene ends up active.
 * An unknown name is tried first and a real one after it with the same loader and world, so a
 * failed switch must also leave both fit for the next.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "game/GameTypes.h"
#include "game/scenes/SceneLoader.h"
#include "tests/support/engine/EngineTest.h"

namespace {

using SceneLoaderTest = EngineTest;

TEST_F(SceneLoaderTest, SwitchesWithRisingProgressAndStaysPutForAnUnknownScene) {
    RegisterGameTypes();
    extraAssets.Write("Scenes/Hawaii.yaml", "scene: [{name: Beach}]");
    Restart();
    Engine::World& world = Engine::World::Current();
    world.AddScene("Harbour");
    const auto loader =
        New<Service::SceneLoader>(Engine::Resources::Load<Scriptable::Scene::BuildGameScenesData>("Config/Scenes"));

    // The failure is reported in the log and not thrown, and no progress callback is needed.
    Await(loader->SwitchSceneAsync("Atlantis", Engine::SceneLoadMode::Additive, nullptr));
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("Scene with name Atlantis isn't exists.", "Atlantis Loading failed."));
    EXPECT_EQ(world.ActiveScene().Name(), "Harbour");

    std::vector<float> progress;
    Await(loader->SwitchSceneAsync("Hawaii", Engine::SceneLoadMode::Additive,
                                   [&progress](float value) { progress.push_back(value); }));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(world.ActiveScene().Name(), "Hawaii");
    // The previous scene is gone although the mode was Additive.
    EXPECT_FALSE(world.FindScene("Harbour"));
}

}  // namespace
