#pragma once

#include "engine/scene/Component.h"

namespace UI::Mvvm::App::Boot {

/// Lets the scene show behind a screen: while that screen is active, the screens opened before it fade away, and they
/// are back the moment it hides. Only screens with a `CanvasGroup` on their root take part.
class SceneReveal : public Engine::Component {
public:
    static void Describe(TypeTable<SceneReveal>& type);

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void SetAlphaBehind(float alpha);

    float _fadeTime = 0.5F;
    float _alpha = 1;
};

}  // namespace UI::Mvvm::App::Boot
