/*
 * Moves a constraint's weights from one value to another, one step per frame, over either a fixed
 * duration or one that is asked for again at each step.
 */
#include "game/rod/IKExtensions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/extensions/async/TaskExt.h"
#include "engine/scene/Time.h"

namespace Game::Rod::IKExtensions {
namespace {

using Engine::ChainConstraint;
using Engine::Time::FixedDeltaTime;
using WeightSetter = void (ChainConstraint::*)(float);

float Blend(float init, float target, float fraction) {
    // The clamp makes the last step land on the target. With `t` of 0.05 and steps of 0.02 the
    // fractions are 0.4, 0.8 and 1.2, and the last counts as 1.
    return init + std::clamp(fraction, 0.0F, 1.0F) * (target - init);
}

Task<> LerpWeight(Ref<ChainConstraint> constraint, WeightSetter setWeight, float t, float init, float target) {
    float elapsed = 0;
    // The constraint is tested again after each wait, since it may have been destroyed meanwhile.
    while (elapsed < t && constraint) {
        elapsed += FixedDeltaTime;
        ((*constraint).*setWeight)(Blend(init, target, elapsed / t));
        co_await Extension::TaskExt::DelayFrame(1);
    }
}

}  // namespace

Task<> LerpConstrainWeight(Ref<ChainConstraint> constraint, float t, float init, float target) {
    return LerpWeight(std::move(constraint), &ChainConstraint::SetWeight, t, init, target);
}

Task<> LerpChainRotationWeight(Ref<ChainConstraint> constraint, float t, float init, float target) {
    return LerpWeight(std::move(constraint), &ChainConstraint::SetChainRotationWeight, t, init, target);
}

Task<> LerpChainRotationWeightWithDynamicTime(Ref<ChainConstraint> constraint, std::function<float()> getTime,
                                              float init, float target, CancellationToken token) {
    float progress = 0;
    while (progress < 1 && constraint && !token.IsCancelled()) {
        const float time = getTime();
        // Adding a share per step lets the duration change midway without a jump, as progress
        // already made is kept. A useless duration sets progress to 1, which writes the target and
        // ends the loop.
        progress = std::isfinite(time) && time > 0 ? progress + FixedDeltaTime / time : 1;
        constraint->SetChainRotationWeight(Blend(init, target, progress));
        co_await Extension::TaskExt::DelayFrame(1);
    }
}

}  // namespace Game::Rod::IKExtensions
