/*
 * Plays the RodCraft developer scene through taps alone and checks the cycle of casting, hooking
 * and landing. Set-up launches the scene and waits for the Ready stage, so a test begins with a
 * rod that can cast. From there a test taps the middle, right or left of the screen, steps until
 * the bench reports the stage it needs, and compares the log and the player's count of catches.
 */
#include <gmock/gmock.h>

#include "app/developer/RodCraftBench.h"
#include "app/developer/RodCraftSceneContext.h"
#include "game/progress/PlayerData.h"
#include "tests/app/LaunchTest.h"

namespace {

using App::Test::RodCraftBench;
using Engine::World;
using Stage = RodCraftBench::Stage;
using testing::Contains;

class RodCraftTest : public LaunchTest {
protected:
    void SetUp() override {
        Launch({.Scene = "RodCraft"});
        bench = World::Current().Find<RodCraftBench>();
        ASSERT_TRUE(bench);
        ASSERT_TRUE(Reach(Stage::Ready));
    }

    bool Reach(Stage stage) {
        return StepUntil([&] { return bench->CurrentStage() == stage; });
    }

    /// Taps until the fish is hooked, and lets it run for a second.
    void CastAndHook() {
        // One point serves both taps, because the stage decides what a tap in the middle does. The
        // second has to wait for Biting: during Waiting it would hook nothing.
        Tap(Middle);
        ASSERT_TRUE(Reach(Stage::Waiting)) << "the hook is in the water";
        ASSERT_TRUE(Reach(Stage::Biting));
        Tap(Middle);
        EXPECT_EQ(bench->CurrentStage(), Stage::Running);
        Step(60);
    }

    static std::shared_ptr<Service::PlayerData> Player() {
        return World::Current().Find<App::Test::RodCraftSceneContext>()->Context()->Resolve<Service::PlayerData>();
    }

    static constexpr Engine::Vector2 Middle{270, 480};
    static constexpr Engine::Vector2 Right{420, 480};
    static constexpr Engine::Vector2 Left{120, 480};

    Ref<RodCraftBench> bench;
};

TEST_F(RodCraftTest, TapsCastHookAndLandTheFishAndThenAllowTheNextCast) {
    EXPECT_THAT(log.Lines(), Contains("--- start RodService --- "));
    CastAndHook();
    EXPECT_THAT(log.Lines(), Contains("--------------------- START FISH RUNNING"));
    EXPECT_THAT(log.Lines(), testing::Not(Contains("---------------------- CANCELED FISH RUNNING")));

    // While the fish runs, the side of the tap matters: the right lands it, the left gives it up.
    Tap(Right);
    ASSERT_TRUE(Reach(Stage::Landed));
    EXPECT_EQ(Player()->SuccessfulFishings(), 1U);
    // This tap only leads from Landed back to Ready, so casting again takes another one.
    Tap(Middle);
    EXPECT_EQ(bench->CurrentStage(), Stage::Ready);
    EXPECT_THAT(log.Lines(), Contains("---------------------- INIT RESTORE"));

    Tap(Middle);
    EXPECT_TRUE(Reach(Stage::Waiting));
}

TEST_F(RodCraftTest, ATapOnTheLeftLetsTheFishGoAndTheNextTapCastsAgain) {
    CastAndHook();
    Tap(Left);
    EXPECT_EQ(bench->CurrentStage(), Stage::Ready);
    // At once, while the empty line is still coming in: the rod holds the cast back until it is.
    Tap(Middle);
    ASSERT_TRUE(Reach(Stage::Waiting));
    EXPECT_THAT(log.Lines(), Contains("---------------------- RELEASE"));
    EXPECT_EQ(Player()->SuccessfulFishings(), 0U);
}

TEST_F(RodCraftTest, TapsWhileTheRodIsBusyChangeNothing) {
    Tap(Middle);
    EXPECT_EQ(bench->CurrentStage(), Stage::Casting);
    Tap(Middle);
    ASSERT_TRUE(Reach(Stage::Waiting));
    Tap(Middle);
    EXPECT_EQ(bench->CurrentStage(), Stage::Waiting) << "no fish bites yet, so nothing is hooked";
    ASSERT_TRUE(Reach(Stage::Biting));
    // A single CAST line shows that the tap made during Casting did not queue a second cast.
    EXPECT_THAT(log.Lines(), Contains("---------------------- CAST").Times(1));
    EXPECT_THAT(log.Lines(), testing::Not(Contains("--------------------- START FISH RUNNING")));
}

}  // namespace
