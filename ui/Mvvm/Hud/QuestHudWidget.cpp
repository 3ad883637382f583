/*
 * Copies a quest's content record and the caller's progress count into the panel, and hands the
 * reward on to the nested reward widget. It keeps no copy of the quest, so a change shows only
 * after another Refresh.
 */
#include "ui/Mvvm/Hud/QuestHudWidget.h"

#include <fmt/format.h>

#include "core/extensions/utility/GraphicExtension.h"

namespace UI::Mvvm::HUD::Component {

void QuestHudWidget::Describe(TypeTable<QuestHudWidget>& type) {
    type.Base<Engine::Component>();
    type.Field("questNameField", &QuestHudWidget::_questNameField).Required();
    type.Field("fishCatchChanceField", &QuestHudWidget::_fishCatchChanceField).Required();
    type.Field("questProgressField", &QuestHudWidget::_questProgressField).Required();
    type.Field("fishIcon", &QuestHudWidget::_fishIcon).Required();
    type.Field("fishShadow", &QuestHudWidget::_fishShadow).Required();
    type.Field("rewardWidget", &QuestHudWidget::_rewardWidget).Required();
}

// The quest must have both its fish and its reward set, as both are dereferenced unchecked.
void QuestHudWidget::Refresh(const Scriptable::Element::OneTypeFishQuestSO& quest, uint32_t progress) {
    const auto& fish = *quest.RequiredFish;
    _fishIcon->SetSprite(fish.FishSprite);
    // The shadow is the same sprite, drawn at 0.4 opacity.
    _fishShadow->SetSprite(fish.FishSprite);
    Tamsk::Extensions::GraphicExtension::SetAlpha(*_fishShadow, 0.4F);
    _fishCatchChanceField->SetText(fmt::format("Catch chance without lure {0}%", fish.CatchChance));
    _questNameField->SetText(quest.DisplayName);
    // Two fish out of five read "2 / 5".
    _questProgressField->SetText(fmt::format("{0} / {1}", progress, quest.RequiredCount));
    _rewardWidget->Set(quest.Reward->Experience, quest.Reward->Money);
    ToggleWidget(true);
}

}  // namespace UI::Mvvm::HUD::Component
