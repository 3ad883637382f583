#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/content/OneTypeFishQuestSO.h"
#include "ui/Mvvm/Hud/QuestHudRewardWidget.h"

namespace UI::Mvvm::HUD::Component {

/// The current quest: its fish, the progress and the reward. Hidden until it is first refreshed.
class QuestHudWidget : public Engine::Component {
public:
    static void Describe(TypeTable<QuestHudWidget>& type);

    void Refresh(const Scriptable::Element::OneTypeFishQuestSO& quest, uint32_t progress);
    void ToggleWidget(bool on) { GetSceneObject().SetActive(on); }

protected:
    void OnCreate() override { ToggleWidget(false); }

private:
    Ref<Engine::TextLabel> _questNameField;
    Ref<Engine::TextLabel> _fishCatchChanceField;
    Ref<Engine::TextLabel> _questProgressField;
    Ref<Engine::Image> _fishIcon;
    Ref<Engine::Image> _fishShadow;
    Ref<QuestHudRewardWidget> _rewardWidget;
};

}  // namespace UI::Mvvm::HUD::Component
