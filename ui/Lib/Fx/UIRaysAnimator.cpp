/*
 * Plays two fans of rays through growing, holding and shrinking while a separate loop turns them.
 * `PlayOnce` runs the steps in order, and `Turn` runs beside it until their common token is
 * cancelled. A new play or the end of the component cancels that token.
 */
#include "ui/Lib/Fx/UIRaysAnimator.h"

#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/async/TaskExt.h"
#include "engine/scene/Math.h"

namespace UI::Lib::Fx {

void UIRaysAnimator::Describe(TypeTable<UIRaysAnimator>& type) {
    type.Base<Engine::Component>();
    type.Field("ray01", &UIRaysAnimator::_ray01).Required();
    type.Field("ray02", &UIRaysAnimator::_ray02).Required();
    type.Field("scaleTime", &UIRaysAnimator::_scaleTime);
    type.Field("rotateStep", &UIRaysAnimator::_rotateStep);
}

void UIRaysAnimator::OnCreate() {
    GetSceneObject().SetActive(false);
}

void UIRaysAnimator::OnDestroy() {
    _cts.Cancel();
}

Task<> UIRaysAnimator::PlayOnce(uint16_t frames) {
    _cts.Cancel();
    for (const Ref<UIRays>& ray : {_ray01, _ray02}) {
        ray->Tr->SetLocalScale(Engine::Vector3(0));
        ray->Tr->SetRotation(Engine::Math::Identity);
    }
    GetSceneObject().SetActive(true);

    _cts = {};
    // Kept as a local, because a later play replaces `_cts`; the checks below must ask about this
    // play, not the newer one.
    const CancellationToken token = _cts.Token();
    // Not awaited: the loop ends only with the token, so waiting for it would hold up the growing.
    Extension::TaskExt::Forget(Turn(token));

    co_await ScaleTo(1, token);
    if (token.IsCancelled()) co_return;
    co_await Extension::TaskExt::DelayFrame(frames);
    if (token.IsCancelled()) co_return;
    co_await ScaleTo(0, token);
    // A play that was overtaken has to stop here, or it would hide the rays of its successor and
    // cancel their token.
    if (token.IsCancelled()) co_return;
    GetSceneObject().SetActive(false);
    _cts.Cancel();  // Hidden rays need not turn.
}

Task<> UIRaysAnimator::Turn(CancellationToken token) {
    while (!token.IsCancelled()) {
        // The fans turn in opposite directions by a fixed step a frame, so their speed follows the
        // frame rate.
        _ray01->Tr->Rotate(-Engine::Math::Forward, _rotateStep);
        _ray02->Tr->Rotate(Engine::Math::Forward, _rotateStep);
        co_await Extension::TaskExt::DelayFrame(1);
    }
}

Task<> UIRaysAnimator::ScaleTo(float scale, const CancellationToken& token) {
    // The first fan stays smaller: at full size it has a scale of 0.8 and the second 1, while at 0
    // both vanish.
    constexpr float innerShare = 0.8F;
    return WhenAll(
        {Extension::AnimationAsync::LerpScale(_ray01->Tr, _scaleTime, Engine::Vector3(scale * innerShare), token),
         Extension::AnimationAsync::LerpScale(_ray02->Tr, _scaleTime, Engine::Vector3(scale), token)});
}

}  // namespace UI::Lib::Fx
