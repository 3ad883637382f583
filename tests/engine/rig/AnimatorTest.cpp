/*
 * Triggers a swing on a bone that rests at 90 degrees and follows its angle through a second
 * trigger, settling and deactivation.
 */
#include "engine/rig/Animator.h"
#include "tests/support/engine/EngineTest.h"

namespace Engine {
namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, SwingsAboutTheRestingPoseAndReturnsToIt) {
    const Ref<SceneObject> flag = Place(R"(
components:
  Animator:
    triggers:
      Wave: {swings: [{bone: Cloth, degrees: 20, frequency: 1}], settleTime: 1, settledShare: 0.5}
children: [{name: Cloth, transform: {rotation: [0, 90, 0]}}]
)");
    const Ref<Animator> animator = flag->GetComponent<Animator>();
    const Transform& cloth = flag->Children().front()->GetTransform();

    animator->SetTrigger("Wave");
    // A quarter of a second is the peak of a swing at frequency 1.
    Step(15);
    EXPECT_GT(cloth.EulerAngles().y, 105);

    // Triggered again in mid-swing, it must not take the swung pose for the resting one.
    animator->SetTrigger("Wave");
    // After 1.25 s the swing is at a peak again but has settled to half: 90 + 20 * 0.5 = 100.
    Step(75);
    EXPECT_NEAR(cloth.EulerAngles().y, 100, 0.1F);

    flag->SetActive(false);
    EXPECT_NEAR(cloth.EulerAngles().y, 90, 0.01F);
    EXPECT_THROW(animator->SetTrigger("Furl"), KeyNotFoundError);
}

}  // namespace
}  // namespace Engine
