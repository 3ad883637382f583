/*
 * Shows money, experience and progress to the next location. The experience and its target are
 * kept as fields, because the bar depends on both and they arrive by separate calls.
 */
#include "ui/Mvvm/Hud/ExperienceWidget.h"

#include <string>

namespace UI::Mvvm::HUD::Component {

void ExperienceWidget::Describe(TypeTable<ExperienceWidget>& type) {
    type.Base<Engine::Component>();
    type.Field("horizontalEdgeBar", &ExperienceWidget::_horizontalEdgeBar).Required();
    type.Field("displayValueField", &ExperienceWidget::_displayValueField).Required();
    type.Field("displayExpToNextLocationField", &ExperienceWidget::_displayExpToNextLocationField).Required();
    type.Field("displayMoneyField", &ExperienceWidget::_displayMoneyField).Required();
    type.Field("raysFx", &ExperienceWidget::_raysFx).Required();
}

void ExperienceWidget::OnCreate() {
    Toggle(false);
    _displayValueField->SetText("");
    _displayExpToNextLocationField->SetText("");
    _displayMoneyField->SetText("");
}

void ExperienceWidget::SetCurrentPlayerMoneyValue(uint32_t money) {
    _displayMoneyField->SetText(std::to_string(money));
}

void ExperienceWidget::SetCurrentPlayerExpValue(uint32_t experience) {
    _exp = experience;
    UpdateBar();
}

void ExperienceWidget::UpdateBar() {
    _displayValueField->SetText(std::to_string(_exp));
    // An experience of 150 against a target of 200 fills 0.75. The casts avoid whole-number
    // division, which would give 0 until the target is reached; a target of 0 is never divided by.
    _horizontalEdgeBar->UpdateBar(
        _expTargetLocation == 0 ? 1 : static_cast<float>(_exp) / static_cast<float>(_expTargetLocation));
}

// Does not redraw the bar. Follow it with SetCurrentPlayerExpValue or UpdateBar, or the fill still
// shows the old target.
void ExperienceWidget::SetTargetLocation(uint32_t expTargetLocation) {
    _expTargetLocation = expTargetLocation;
    _displayExpToNextLocationField->SetText(std::to_string(expTargetLocation));
    Toggle(true);
}

Task<> ExperienceWidget::PlayRaysFx() {
    constexpr uint16_t heldFrames = 120;
    return _raysFx->PlayOnce(heldFrames);
}

}  // namespace UI::Mvvm::HUD::Component
