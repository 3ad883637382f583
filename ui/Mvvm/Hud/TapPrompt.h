#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::Mvvm::HUD::Component {

/// Shows an invitation to tap only while a tap on it would get through, and not while another screen takes the taps.
class TapPrompt : public Engine::Component {
public:
    static void Describe(TypeTable<TapPrompt>& type);

protected:
    void OnEnable() override { _group->SetAlpha(0); }
    void OnUpdate() override;

private:
    Ref<Engine::SceneObject> _tapArea;
    Ref<Engine::CanvasGroup> _group;
    float _fadeTime = 0.2F;
};

}  // namespace UI::Mvvm::HUD::Component
