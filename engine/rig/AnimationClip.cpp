/*
 * Turns each swing into a sine wave of rotation whose size shrinks over the settle time, and gives
 * the ranges that its settings must keep to.
 */
#include "engine/rig/AnimationClip.h"

#include <cmath>
#include <numbers>

namespace Engine {

void AnimationClip::Swing::Describe(TypeTable<Swing>& type) {
    type.Field("bone", &Swing::Bone).Required();
    type.Field("axis", &Swing::Axis);
    type.Field("degrees", &Swing::Degrees).Range(-180, 180);
    type.Field("frequency", &Swing::Frequency).Range(0, 30);
    type.Field("phase", &Swing::Phase);
}

void AnimationClip::Describe(TypeTable<AnimationClip>& type) {
    type.Base<Asset>();
    type.Field("swings", &AnimationClip::Swings).Required();
    // Kept above 0 because the smoothstep in `Sample` divides by it.
    type.Field("settleTime", &AnimationClip::SettleTime).Range(0.01, 60);
    type.Field("settledShare", &AnimationClip::SettledShare).Range(0, 1);
}

Quaternion AnimationClip::Sample(const Swing& swing, float time) const {
    // Smoothstep clamps, so the size stays at `SettledShare` once the time is up. With a share of
    // 0.2 it is 0.6 halfway.
    const float size = std::lerp(1.0F, SettledShare, glm::smoothstep(0.0F, SettleTime, time));
    const float wave = std::sin(2 * std::numbers::pi_v<float> * (swing.Frequency * time + swing.Phase));
    return Math::AngleAxis(swing.Degrees * size * wave, swing.Axis);
}

}  // namespace Engine
