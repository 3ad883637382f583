/*
 * Fades a canvas group and scales the object at the same time, in for `Show` and out for `Hide`.
 * `OnCreate` sets the closed pose, from which the first `Show` starts. Both directions go through
 * `Animate`, which replaces the shared `_cts`, so only the latest call holds a live token.
 */
#include "ui/Lib/Animation/ExternalAnimator.h"

#include <utility>
#include <vector>

#include "core/extensions/animation/AnimationAsync.h"
#include "engine/scene/Math.h"

namespace UI::Lib::Animation {

namespace {

using Extension::EasingFunction::Ease;

constexpr float ScaleTime = 0.2F;
constexpr float FadeTime = ScaleTime * 0.5F;
constexpr float ClosedScale = 0.5F;

}  // namespace

void ExternalAnimator::Describe(TypeTable<ExternalAnimator>& type) {
    type.Base<Engine::Component>();
    type.Field("canvasGroup", &ExternalAnimator::_canvasGroup).Required();
}

void ExternalAnimator::OnCreate() {
    _canvasGroup->SetAlpha(0);
    GetTransform().SetLocalScale(Engine::Vector3(ClosedScale));
}

void ExternalAnimator::OnDestroy() {
    _cts.Cancel();
}

Task<> ExternalAnimator::PlayState(AnimStateKey state) {
    if (state == AnimStateKey::Show) return Animate(1, 1, Ease::EaseInOutBack);
    if (state == AnimStateKey::Hide) return Animate(0, ClosedScale, Ease::EaseOutBack);
    return CompletedTask();
}

Task<> ExternalAnimator::Animate(float alpha, float scale, Ease ease) {
    // The fresh source is in place before the old one is cancelled, so the tokens taken below
    // belong to this call alone.
    std::exchange(_cts, {}).Cancel();
    const std::vector<Task<>> tweens{
        Extension::AnimationAsync::Fade(_canvasGroup, FadeTime, alpha, _cts.Token()),
        Extension::AnimationAsync::LerpScale(&GetTransform(), ScaleTime, Engine::Vector3(scale), _cts.Token(), ease)};
    return WhenAll(tweens);
}

}  // namespace UI::Lib::Animation
