#pragma once

#include "engine/ui/Button.h"
#include "ui/Mvvm/Hud/QuestHudRewardWidget.h"
#include "ui/Mvvm/Popup/PopupView.h"

namespace UI::Mvvm::Popup {

/// Shows the reward of the quest just completed, pays it when it is claimed, and has the next quest offered.
class QuestCompletePopup : public PopupView<> {
public:
    using Factory = FactoryOf<QuestCompletePopup>;

    static void Describe(TypeTable<QuestCompletePopup>& type);

    Task<> LoadAsync() override;
    Task<> UnloadAsync() override;

    /// Shows a reward of nothing. What a claim pays is unchanged.
    void Set() { _rewardWidget->Set(0, 0); }

private:
    AsyncHandler OnQuestCompleted();
    AsyncHandler ClaimRewardClick();

    Ref<HUD::Component::QuestHudRewardWidget> _rewardWidget;
    Ref<Engine::Button> _claimBtn;
    Service::PlayerData::Reward _reward;
};

}  // namespace UI::Mvvm::Popup
