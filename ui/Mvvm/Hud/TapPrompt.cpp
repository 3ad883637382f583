/*
 * Fades the prompt in while the tap area is the topmost target at the prompt's own position, and
 * out otherwise.
 */
#include "ui/Mvvm/Hud/TapPrompt.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerRouter.h"

namespace UI::Mvvm::HUD::Component {

void TapPrompt::Describe(TypeTable<TapPrompt>& type) {
    type.Base<Engine::Component>();
    type.Field("tapArea", &TapPrompt::_tapArea).Required();
    type.Field("group", &TapPrompt::_group).Required();
    type.Field("fadeTime", &TapPrompt::_fadeTime).Range(0.01, 10);
}

void TapPrompt::OnUpdate() {
    const bool getsThrough = Engine::PointerRouter::TargetAt(GetTransform().Position()) == _tapArea;
    // With a fade time of 0.2 and a frame of 0.05 seconds, each frame moves the opacity by 0.25.
    const float step = Engine::Time::DeltaTime() / _fadeTime;
    _group->SetAlpha(_group->Alpha() + (getsThrough ? step : -step));
}

}  // namespace UI::Mvvm::HUD::Component
