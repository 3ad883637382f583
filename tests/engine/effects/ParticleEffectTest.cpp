/*
 * Plays a burst effect that has a steady one as its child, and counts the living particles from
 * before the start until after the stop.
 */
#include "engine/effects/ParticleEffect.h"
#include "tests/support/engine/EngineTest.h"

namespace Engine {
namespace {

using ParticleEffectTest = EngineTest;

TEST_F(ParticleEffectTest, PlaysAndStopsWithItsChildrenAndLetsParticlesLiveOut) {
    const Ref<SceneObject> fountain = Place(R"(
components: {ParticleEffect: {material: {}, burst: 5, lifetime: [0.5, 0.5]}}
children: [{name: Mist, components: {ParticleEffect: {material: {}, rate: 20, lifetime: [2, 2]}}}]
)");
    const Ref<ParticleEffect> jet = fountain->GetComponent<ParticleEffect>();
    const Ref<ParticleEffect> mist = fountain->Children().front()->GetComponent<ParticleEffect>();
    Step(10);
    EXPECT_EQ(jet->ParticleCount() + mist->ParticleCount(), 0);

    jet->Play();
    EXPECT_EQ(jet->ParticleCount(), 5);
    // Just over a second at 60 steps a second: the burst, which lives for 0.5 s, is gone, and the
    // child has emitted its 20.
    Step(61);
    EXPECT_EQ(jet->ParticleCount(), 0);
    EXPECT_EQ(mist->ParticleCount(), 20);

    jet->Stop();
    Step(30);
    EXPECT_EQ(mist->ParticleCount(), 20);
    // That makes 191 steps since Play, more than the 61 of emission plus the 120 that a life of 2
    // s takes.
    Step(100);
    EXPECT_EQ(mist->ParticleCount(), 0);
}

}  // namespace
}  // namespace Engine
