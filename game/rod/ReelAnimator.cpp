/*
 * Turns the wheel in two ways: frame by frame until the caller's token is cancelled, or by a timed
 * tween that destroying this component cancels.
 */
#include "game/rod/ReelAnimator.h"

#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/async/TaskExt.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace Game::Rod {

using namespace Engine;
using namespace Extension;

Task<> ReelAnimator::FishRun(CancellationToken token, float a) {
    while (!token.IsCancelled() && !IsDestroyed()) {
        // The speed follows the frame rate: 6 degrees at 60 frames a second is one turn a second.
        GetTransform().Rotate(Math::Right, a);
        co_await TaskExt::DelayFrame(1);
    }
}

Task<> ReelAnimator::WheelForTime(float t, float a) {
    return AnimationAsync::RotateDuringTime(&GetTransform(), Math::Right, t, a, _lifetime.Token());
}

Task<> ReelAnimator::Cast(float forwardDuration) {
    return WheelForTime(forwardDuration, static_cast<float>(Random::Range(25, 36)));
}

}  // namespace Game::Rod
