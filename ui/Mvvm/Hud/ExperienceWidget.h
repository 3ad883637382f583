#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "runtime/Task.h"
#include "ui/Lib/Fx/UIRaysAnimator.h"
#include "ui/Mvvm/Hud/HorizontalEdgeProgressBar.h"

namespace UI::Mvvm::HUD::Component {

/// The player's money and experience, and the way to the next location. Hidden until it has a target.
class ExperienceWidget : public Engine::Component {
public:
    static void Describe(TypeTable<ExperienceWidget>& type);

    void SetCurrentPlayerMoneyValue(uint32_t money);
    void SetCurrentPlayerExpValue(uint32_t experience);

    /// The experience that opens the next location; the bar is full for 0.
    void SetTargetLocation(uint32_t expTargetLocation);

    /// Redraws the experience and its bar against the current target.
    void UpdateBar();

    void Toggle(bool on) { GetSceneObject().SetActive(on); }
    Task<> PlayRaysFx();

protected:
    void OnCreate() override;

private:
    Ref<HorizontalEdgeProgressBar> _horizontalEdgeBar;
    Ref<Engine::TextLabel> _displayValueField;
    Ref<Engine::TextLabel> _displayExpToNextLocationField;
    Ref<Engine::TextLabel> _displayMoneyField;
    Ref<Lib::Fx::UIRaysAnimator> _raysFx;
    uint32_t _exp = 0;
    uint32_t _expTargetLocation = 0;
};

}  // namespace UI::Mvvm::HUD::Component
