/*
 * Loads, steps and unloads scenes in a World and reads the outcome from the log, to which Probe
 * components and the Waiter coroutine write. The lifecycle tests compare whole lists of lines, so
 * a callback that is missing, doubled or out of order fails them. The placement and random tests
 * compare values instead.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/Scenes.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct WorldTest : EngineTest {
    WorldTest() { Probe::Register(); }
};

// The file lists Screen first, but orders -100 and -50 put Context and Broken ahead of it. Asleep
// is inactive and logs nothing. A failed start is logged as one error and does not keep Screen
// from starting.
TEST_F(WorldTest, ASceneRunsInExecutionOrderAndIsDestroyedInReverse) {
    extraAssets.Write("Bay.yaml", R"(scene:
  - {name: Screen, components: {Probe: }}
  - {name: Broken, components: {Probe: {fails: true, order: -50}}}
  - {name: Asleep, active: false, components: {Probe: }}
  - {name: Context, components: {Probe: {order: -100, peer: Screen}}})");
    Restart();
    const auto load = Scenes::LoadAsync("Bay", SceneLoadMode::Additive);
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
    const Ref<Probe> context = World::Current().Find<Probe>();
    Scenes::UnloadAsync("Bay");
    // Unloading waits for the next step, so the reference still holds here and turns false only
    // after it.
    EXPECT_TRUE(context);
    Step();
    EXPECT_FALSE(context);
    EXPECT_THAT(log.Lines(),
                ElementsAre("Context create", "Broken create", "Screen create", "Context start",
                            "Error: failed to start", "Screen start", "Screen disable", "Screen destroy",
                            "Broken disable", "Broken destroy", "Context disable", "Context destroy, peer alive"));
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(WorldTest, AMissingSceneIsNamedAndEndsTheRun) {
    Scenes::LoadAsync("Scenes/Atlantis", SceneLoadMode::Additive);
    Step(3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Scenes/Atlantis.yaml")));
    EXPECT_EQ(Application::Current().ExitStatus, 1);
}

TEST_F(WorldTest, AWidgetThatHidesItselfIsCreatedOnceInsideInstantiation) {
    const auto widget =
        Place("{name: W, components: {Probe: {hides: true}}, children: [{name: C, components: {Probe: }}]}");
    EXPECT_THAT(log.Lines(), ElementsAre("W create", "C create"));
    widget->SetActive(true);
    Step();
    EXPECT_THAT(log.Lines(), ElementsAre("W create", "C create", "W start", "C start"));
}

struct Waiter : Component {
    AsyncHandler Wait(double seconds) {
        co_await Delay(seconds);
        EngineLog::Info(IsDestroyed() ? "woke destroyed" : "woke");
    }
};

TEST_F(WorldTest, CoroutinesSurviveTheirObjectsDestructionAndExit) {
    const auto kept = SceneObject::Create("Kept");
    Scene& scene = World::Current().AddScene("Bay");
    const auto waiter = SceneObject::Create("Gone")->AddComponent<Waiter>();
    waiter->Wait(0.1);
    waiter->Wait(1000);
    World::Current().RemoveScene(scene);
    Step(10);
    EXPECT_THAT(log.Lines(), ElementsAre("woke destroyed"));
    EXPECT_TRUE(kept);
    // The wait of 1000 seconds is still pending here, so the count reaches 0 only if shutting down
    // the host drops it.
    host.reset();
    EXPECT_EQ(Scheduler::CoroutineCount(), 0);
}

TEST_F(WorldTest, WorldPlacementGoesThroughTurnedAndScaledParents) {
    const auto parent =
        Place("{transform: {position: [1, 0, 0], rotation: [0, 90, 0], scale: [2, 2, 2]}, children: [{}]}");
    Transform& child = parent->Children().front()->GetTransform();
    child.SetPosition({3, 0, 0});
    // The world offset from the parent is (2, 0, 0). Scale 2 halves it, and as yaw 90 turns
    // forward to the right, it becomes one unit of local z.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(0, 0, 1)), 1e-5);
    EXPECT_LT(glm::distance(child.Position(), Vector3(child.LocalToWorld()[3])), 1e-5);
}

TEST_F(WorldTest, RandomRangesExcludeAnIntegersUpperEndAndTakeReversedBounds) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        // The upper end 5 stays out in either order, and equal bounds give that number.
        drawn.insert({Random::Range(2, 5), Random::Range(5, 2), Random::Range(3, 3)});
        EXPECT_NEAR(Random::Range(4.0F, 2.0F), 3, 1);
    }
    EXPECT_THAT(drawn, ElementsAre(2, 3, 4));
}

}  // namespace
}  // namespace Engine
