/*
 * Runs tweens, easing curves, background tasks, resource loads and vibration against a small
 * engine. The Tween fixture sets the frame rate, owns the object being moved and counts the frames
 * until a task is done. The easing test needs no engine and compares plain function values, while
 * the Background tests use the engine fixture as it is.
 */
#include <cmath>

#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/async/ResRefHolderExtensions.h"
#include "core/extensions/async/TaskExt.h"
#include "core/extensions/game/CommonExtensions.h"
#include "core/extensions/game/Vibration.h"
#include "tests/support/engine/EngineTest.h"

namespace {

using namespace Extension;
using namespace Extension::AnimationAsync;

class Tween : public EngineTest {
protected:
    Tween() { CommonExtensions::SetApplicationFrameRate(); }

    /// Each step is followed by one frame's delay.
    int StepsOf(const Task<>& tween) {
        int steps = 0;
        // The cap of 1000 ends the loop for a tween that does not finish. Reading Result()
        // afterwards makes a failed tween throw into the test.
        for (; !tween.IsDone() && steps < 1000; ++steps) Step();
        tween.Result();
        return steps;
    }

    Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Target");
    Ref<Transform> tr = &object->GetTransform();
    Vector3 origin{};
    Vector3 goal{0.3F, 7, -2};
    CancellationSource cts;
};

TEST_F(Tween, StepCountsFollowSinglePrecisionSums) {
    // The counts fit frames of 0.02 s. 25 of them make 0.5, but rounded float sums are still short
    // of 0.24 after 12 and of 1 after 50, which costs one more frame.
    for (const auto& [duration, steps] : {std::pair{0.24F, 13}, {0.5F, 25}, {1.0F, 51}, {0.0F, 0}}) {
        EXPECT_EQ(StepsOf(LerpMv(tr, duration, origin, goal, {})), steps) << duration;
        EXPECT_EQ(tr->Position(), goal);
    }
    EXPECT_EQ(StepsOf(LerpMvWithDynamicTime(tr, [] { return 0.0F; }, goal, origin, nullptr, {})), 2);
    EXPECT_EQ(StepsOf(VelocityMvTo(tr, 0, goal, {})), 0);
    // At speed 10 a frame covers 0.2, so 0.9 needs 4.5 frames, rounded up to 5. This relies on the
    // object still being at origin after the call with speed 0.
    EXPECT_EQ(StepsOf(VelocityMvTo(tr, 10, {0.9F, 0, 0}, {})), 5);
}

TEST_F(Tween, CancellingStopsAMoveInPlaceButCompletesAFade) {
    const auto group = object->AddComponent<Engine::CanvasGroup>();
    const std::vector<Task<>> tweens{LerpMv(tr, 1, origin, {1, 0, 0}, cts.Token()), Fade(group, 1, 0, cts.Token())};
    // The call itself makes the first advance, so four frames more give 5 * 0.02 = 0.1 of the way.
    Step(4);
    cts.Cancel();
    EXPECT_EQ(StepsOf(WhenAll(tweens)), 1);
    EXPECT_NEAR(tr->Position().x, 0.1, 1e-5);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(Tween, ADestroyedTargetFailsOnlyATweenThatWasNotCancelled) {
    const Task<> fade = Fade(object->AddComponent<Engine::Graphic>(), 1, 0, cts.Token());
    const Task<> scale = LerpScale(tr, 1, goal, {});
    object->Destroy();
    Step();
    // By now fade has lost its target and is cancelled too, and the cancellation has to win. The
    // empty token given to scale leaves its lost target to be reported.
    cts.Cancel();
    EXPECT_NO_THROW(Await(fade));
    EXPECT_THROW(Await(scale), NullReferenceError);
}

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    using enum Ease;
    // The values are fractions of the way. Inputs above 1 must be clamped: the circle formula
    // would otherwise take the root of 1 - 1.04 * 1.04, which is negative.
    const struct {
        Ease ease;
        float value;
        float expected;
    } cases[] = {{EaseOutQuad, 0.25F, 0.4375F},
                 {EaseInOutCubic, 0.75F, 0.9375F},
                 {EaseInQuint, 0.5F, 0.03125F},
                 {EaseInOutSine, 0.25F, 0.146447F},
                 {EaseOutExpo, 0.2F, 0.75F},
                 {EaseOutBounce, 0.5F, 0.765625F},
                 {EaseInOutBounce, 0.25F, 0.117188F},
                 {EaseOutBack, 0.5F, 1.087698F},
                 {EaseInOutBack, 0.25F, -0.099682F},
                 {EaseOutElastic, 0.1F, 1.25F},
                 {EaseInOutElastic, 0.5F, 0.5F},
                 {EaseInOutElastic, 0.55F, 1.125F},
                 {EaseInCirc, 1.04F, 1},
                 {Linear, 1.5F, 1}};
    for (const auto& [ease, value, expected] : cases) {
        EXPECT_NEAR(GetEasingFunction(ease)(2, 6, value), 2 + 4 * expected, 1e-4) << ToText(ease);
    }
    for (int number = 0; number < 32; ++number) {
        const auto curve = GetEasingFunction(static_cast<Ease>(number));
        EXPECT_NEAR(curve(2, 6, 0), 2, 0.005) << number;
        EXPECT_NEAR(curve(2, 6, 1), 6, 0.005) << number;
    }
    EXPECT_EQ(GetEasingFunction(static_cast<Ease>(32)), nullptr);
}

using Background = EngineTest;

TEST_F(Background, ForgetLogsFailuresButNotAnEarlierCancellation) {
    const TaskSource<> cancelled;
    cancelled.Fail(std::make_exception_ptr(OperationCancelledError()));
    TaskExt::Forget(cancelled.GetTask());
    const TaskSource<> later;
    TaskExt::Forget(later.GetTask());
    EXPECT_TRUE(log.TakeErrors().empty());
    // This task was still pending when Forget() took it, so its failure has to be logged as it
    // happens, with no frame in between.
    later.Fail(std::make_exception_ptr(IoError("Full")));
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(Background, AHolderIsHandedOnlyTheLoadsThatSucceeded) {
    struct Holder : Object, IResourceReferenceHolder {};
    const auto holder = New<Holder>();
    EXPECT_FALSE(Await(ResRefHolderExtensions::LoadAssetAsync<Engine::Template>(holder, "Nothing")));
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"Failed to load the asset Nothing"});
    EXPECT_TRUE(holder->DestroyResource.IsEmpty());

    EXPECT_TRUE(Await(ResRefHolderExtensions::LoadAtlasedSprite(holder, "Icons", "Fish")));
    EXPECT_FALSE(Await(ResRefHolderExtensions::LoadByLabelAsync<Engine::Sprite>(holder, "Icons")).empty());
    EXPECT_FALSE(holder->DestroyResource.IsEmpty());
}

TEST_F(Background, AVibrationPatternRepeatsUntilCancelled) {
    std::vector<int64_t> pulses;
    Engine::Application::Current().Motor = [&](int64_t milliseconds) { pulses.push_back(milliseconds); };
    // Entries alternate between pause and pulse, and 2 is the index to repeat from. So the motor
    // gets 30 and 50, then 50 again after each pause of 10, until Cancel() sends 0.
    Vibration::Vibrate({0, 30, 10, 50}, 2);
    StepUntil([&] { return pulses.size() == 3; });
    Vibration::Cancel();
    Step(30);
    EXPECT_EQ(pulses, (std::vector<int64_t>{30, 50, 50, 0}));
}

}  // namespace
