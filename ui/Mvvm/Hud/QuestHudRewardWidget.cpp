/*
 * Writes a quest's two rewards into their labels as plain decimal digits, so that 50 and 120 read
 * "50" and "120", with no unit or sign added here.
 */
#include "ui/Mvvm/Hud/QuestHudRewardWidget.h"

#include <string>

namespace UI::Mvvm::HUD::Component {

void QuestHudRewardWidget::Describe(TypeTable<QuestHudRewardWidget>& type) {
    type.Base<Engine::Component>();
    type.Field("experienceRewardField", &QuestHudRewardWidget::_experienceRewardField).Required();
    type.Field("moneyRewardField", &QuestHudRewardWidget::_moneyRewardField).Required();
}

void QuestHudRewardWidget::Set(uint32_t experience, uint32_t money) {
    _experienceRewardField->SetText(std::to_string(experience));
    _moneyRewardField->SetText(std::to_string(money));
}

}  // namespace UI::Mvvm::HUD::Component
