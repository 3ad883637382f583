/*
 * Fades the screens that precede this one under the same parent, a step per frame, and restores
 * them on disable.
 */
#include "ui/Mvvm/Boot/SceneReveal.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::Mvvm::App::Boot {

void SceneReveal::Describe(TypeTable<SceneReveal>& type) {
    type.Base<Engine::Component>();
    type.Field("fadeTime", &SceneReveal::_fadeTime).Range(0.01, 10);
}

void SceneReveal::OnUpdate() {
    // With a fade time of 0.5 and a frame of 0.1 seconds, alpha drops by 0.2, so from 1 to 0.8.
    if (_alpha > 0) SetAlphaBehind(std::max(0.0F, _alpha - Engine::Time::DeltaTime() / _fadeTime));
}

void SceneReveal::OnDisable() {
    // This also resets `_alpha`, so the next activation fades from 1 again.
    SetAlphaBehind(1);
}

void SceneReveal::SetAlphaBehind(float alpha) {
    _alpha = alpha;
    const Engine::SceneObject* parent = GetSceneObject().Parent();
    if (!parent) return;
    for (const auto& screen : parent->Children()) {
        if (screen.get() == &GetSceneObject()) break;
        if (const auto group = screen->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(alpha);
    }
}

}  // namespace UI::Mvvm::App::Boot
