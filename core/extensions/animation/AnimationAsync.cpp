/*
 * Plays tweens on transforms, canvas groups and graphics, one fixed time step per frame, until the
 * time is up or the token is cancelled. All but two functions build a step that turns the elapsed
 * fraction into a value and hand it to `Run`; `LerpMvWithDynamicTime` and `VelocityMvTo` loop for
 * themselves, as they have no fixed duration. Cancelling raises no error and leaves the target
 * where the last step put it, except that a fade still jumps to its end.
 */
#include "core/extensions/animation/AnimationAsync.h"

#include <algorithm>
#include <utility>

#include "core/extensions/async/TaskExt.h"
#include "core/extensions/utility/VectorExtension.h"
#include "engine/scene/Time.h"

namespace Extension::AnimationAsync {

namespace {

using CustomExtension::VectorExtension::BezierInterpolateV3;
using Engine::Math::Slerp;
using Engine::Time::FixedDeltaTime;

constexpr float ArrivalDistance = 0.01F;

/// Given the elapsed share of the duration, which may pass 1 at the last step.
using Step = std::function<void(float fraction)>;

// Steps before it waits. With a fixed step of 0.02 and a duration of 0.05, the fractions are 0.4,
// 0.8 and 1.2. A duration of zero makes no step at all, so the target stays untouched.
Task<> Run(float duration, CancellationToken token, Step step) {
    float elapsed = 0;
    while (!token.IsCancelled() && elapsed < duration) {
        elapsed += FixedDeltaTime;
        step(elapsed / duration);
        co_await TaskExt::DelayFrame();
    }
}

/// Clamped, and exactly `to` at the end.
template <class T>
T Mix(T from, T to, float fraction) {
    // The early return avoids a rounding error at the end. When an easing curve supplies the
    // fraction, its swings below 0 or above 1 are cut off here.
    return fraction >= 1 ? to : from + (to - from) * std::max(fraction, 0.0F);
}

float Eased(EasingFunction::Function curve, float fraction) {
    if (!curve) throw NullReferenceError("The tween has no easing curve.");
    return curve(0, 1, fraction);
}

/// Whether a target went with its scene after its owner had called the tween off.
template <class T>
bool Abandoned(const Ref<T>& target, const CancellationToken& token) {
    // Both parts matter: a target lost without cancellation is not passed over and goes on to be
    // dereferenced.
    return token.IsCancelled() && !target;
}

}  // namespace

Task<> LerpMv(Ref<Transform> tr, float t, Vector3 init, Vector3 target, CancellationToken token) {
    // Captures by value, because this function returns before the tween is over and its parameters
    // go with it.
    return Run(t, std::move(token), [=](float fraction) { tr->SetPosition(Mix(init, target, fraction)); });
}

Task<> LocalLerpMv(Ref<Transform> tr, float t, Vector3 init, Vector3 target, CancellationToken token) {
    return Run(t, std::move(token), [=](float fraction) { tr->SetLocalPosition(Mix(init, target, fraction)); });
}

Task<> LerpMvConditional(Ref<Transform> tr, float t, Vector3 init, Vector3 target, Delegate<bool> action,
                         std::function<bool()> condition, CancellationToken token) {
    return Run(t, std::move(token), [=](float fraction) {
        // Tested first, since the condition usually looks at the target's owner.
        Transform& transform = *tr;
        // Called before the move, so the callback still sees the position of the previous step.
        action(condition());
        transform.SetPosition(Mix(init, target, fraction));
    });
}

Task<> LerpMvWithDynamicTime(Ref<Transform> tr, std::function<float()> getTime, Vector3 init, Vector3 target,
                             Delegate<> onUpdate, CancellationToken token) {
    float progress = 0;
    while (!token.IsCancelled() && progress <= 1) {
        Transform& transform = *tr;
        // Progress is summed because the duration is asked for anew each frame. With a fixed step
        // of 0.02, a time of 0.2 adds 0.1, and a time cut to 0.1 then adds 0.2. The clamp limits
        // one frame to the whole way when the time is shorter than a step.
        progress += std::clamp(FixedDeltaTime / getTime(), 0.0F, 1.0F);
        transform.SetPosition(Mix(init, target, progress));
        onUpdate();
        co_await TaskExt::DelayFrame();
    }
}

Task<> MoveByBezier(Ref<Transform> tr, Vector3 init, Vector3 mid, Vector3 target, float t, CancellationToken token) {
    return Run(t, std::move(token),
               [=](float fraction) { tr->SetPosition(BezierInterpolateV3(init, mid, target, fraction)); });
}

Task<> EaseMoveByBezier(Ref<Transform> tr, Vector3 init, Vector3 mid, Vector3 target, float t, Ease ease,
                        CancellationToken token) {
    const auto curve = GetEasingFunction(ease);
    return Run(t, std::move(token), [=](float fraction) {
        tr->SetPosition(BezierInterpolateV3(init, mid, target, Eased(curve, fraction)));
    });
}

Task<> LerpScale(Ref<Transform> tr, float t, Vector3 target, CancellationToken token, Ease ease) {
    if (Abandoned(tr, token)) co_return;
    // The scale at the start of the tween is its origin, so the target is dereferenced here, after
    // the check above.
    const Vector3 init = tr->LocalScale();
    const auto curve = GetEasingFunction(ease);
    // Capturing by reference is enough here, since this coroutine's frame lives until `Run` has
    // been awaited.
    const Step step = [&](float fraction) { tr->SetLocalScale(Mix(init, target, Eased(curve, fraction))); };
    co_await Run(t, token, step);
}

Task<> VelocityMvTo(Ref<Transform> tr, float velocity, Vector3 target, CancellationToken token) {
    // Without a positive velocity the target would never be reached, so the loop does not start.
    while (velocity > 0 && !token.IsCancelled()) {
        const Vector3 position = tr->Position();
        const float distance = glm::distance(position, target);
        // Also keeps the division below away from zero.
        if (distance < ArrivalDistance) break;
        // The fraction is this frame's share of the way left: velocity 5, step 0.02 and distance 2
        // give 0.05, a move of 0.1. From 1 on, `Mix` lands exactly on the target and the next turn
        // ends the loop.
        tr->SetPosition(Mix(position, target, velocity * FixedDeltaTime / distance));
        co_await TaskExt::DelayFrame();
    }
}

Task<> Fade(Ref<Engine::CanvasGroup> group, float t, float target, CancellationToken token) {
    if (Abandoned(group, token)) co_return;
    const float init = group->Alpha();
    const Step step = [&](float fraction) { group->SetAlpha(Mix(init, target, fraction)); };
    co_await Run(t, token, step);
    // Sets the final alpha even after a cancellation, as long as the group exists, and also when
    // `t` is zero and `Run` made no step.
    if (!Abandoned(group, token)) step(1);
}

Task<> Fade(Ref<Engine::Graphic> graphic, float t, float alpha, CancellationToken token) {
    if (Abandoned(graphic, token)) co_return;
    const Engine::Color init = graphic->GetColor();
    const Step step = [&](float fraction) {
        // Red, green and blue are written back as they were at the start, so a change made to them
        // during the fade is lost.
        graphic->SetColor({init.R, init.G, init.B, Mix(init.A, alpha, fraction)});
    };
    co_await Run(t, token, step);
    if (!Abandoned(graphic, token)) step(1);
}

Task<> RotateDuringTime(Ref<Transform> tr, Vector3 axis, float t, float angleStep, CancellationToken token) {
    // Ignores the fraction: the whole turn is `angleStep` times the number of steps, so it grows
    // with the duration.
    return Run(t, std::move(token), [=](float) { tr->Rotate(axis, angleStep); });
}

Task<> SlerpRotate(Ref<Transform> tr, float t, Quaternion init, Quaternion target, CancellationToken token) {
    return SlerpRotate(std::move(tr), t, init, target, nullptr, std::move(token));
}

Task<> SlerpRotate(Ref<Transform> tr, float t, Quaternion init, Quaternion target, Delegate<> onUpdate,
                   CancellationToken token) {
    return Run(t, std::move(token), [=](float fraction) {
        tr->SetRotation(Slerp(init, target, fraction));
        onUpdate();
    });
}

Task<> SlerpRotateDynamic(Ref<Transform> tr, float t, Quaternion init, std::function<Quaternion()> targetAccessor,
                          CancellationToken token) {
    // The target rotation is asked for at each step, so it may move during the tween, while `init`
    // stays fixed.
    return Run(t, std::move(token), [=](float fraction) { tr->SetRotation(Slerp(init, targetAccessor(), fraction)); });
}

Task<> SlerpRotateLocal(Ref<Transform> tr, float t, Quaternion init, Quaternion target, CancellationToken token) {
    return Run(t, std::move(token), [=](float fraction) { tr->SetLocalRotation(Slerp(init, target, fraction)); });
}

}  // namespace Extension::AnimationAsync
