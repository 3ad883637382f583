/*
 * Opens on the hub's call with the current quest's reward, and pays that reward when the claim
 * button is pressed. `_reward` links the two steps: the opening fills it and the claim passes it
 * on. After payment the next quest is called for.
 */
#include "ui/Mvvm/Popup/QuestCompletePopup.h"

namespace UI::Mvvm::Popup {

void QuestCompletePopup::Describe(TypeTable<QuestCompletePopup>& type) {
    type.Base<PopupView>();
    type.Field("rewardWidget", &QuestCompletePopup::_rewardWidget).Required();
    type.Field("claimBtn", &QuestCompletePopup::_claimBtn).Required();
}

Task<> QuestCompletePopup::LoadAsync() {
    _claimBtn->Clicked.Add(Bind<&QuestCompletePopup::ClaimRewardClick>(this));
    Listen(HudMedScope::QuestCompletePopup, Bind<&QuestCompletePopup::OnQuestCompleted>(this));
    return PopupView::LoadAsync();
}

Task<> QuestCompletePopup::UnloadAsync() {
    _claimBtn->Clicked.Clear();
    return PopupView::UnloadAsync();
}

AsyncHandler QuestCompletePopup::OnQuestCompleted() {
    const auto quest = TVModel()->Player->CurrQuest;
    if (!quest) throw InvalidOperationError("There is no quest to complete.");
    // The amounts are copied, so the claim pays these even if `CurrQuest` changes before the
    // press.
    _reward = {.Experience = quest->Reward->Experience, .Money = quest->Reward->Money};
    _rewardWidget->Set(_reward.Experience, _reward.Money);
    co_await ShowAsync();
}

AsyncHandler QuestCompletePopup::ClaimRewardClick() {
    if (!TakeChoice()) co_return;
    const Task<> payment = TVModel()->Player->CompleteQuest(_reward);
    co_await DespiteFailedSave(payment);
    if (IsDestroyed()) co_return;
    // Raised before hiding, so the next offer does not wait for the closing animation.
    Raise(HudMedScope::NewQuestPopup);
    co_await HideAsync();
}

}  // namespace UI::Mvvm::Popup
