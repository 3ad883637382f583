/*
 * Answers the hub's call for a new quest by fetching the location's next one, filling the widgets
 * from it and only then opening. The fetched quest stays in `_offered` until the start button
 * hands it back to the player's data. Accepting and closing run side by side, and the idle display
 * is raised once both have ended.
 */
#include "ui/Mvvm/Popup/NewQuestPopup.h"

#include <vector>

namespace UI::Mvvm::Popup {

void NewQuestPopup::Describe(TypeTable<NewQuestPopup>& type) {
    type.Base<PopupView>();
    type.Field("rewardWidget", &NewQuestPopup::_rewardWidget).Required();
    type.Field("questDescriptionField", &NewQuestPopup::_questDescriptionField).Required();
    type.Field("requiredFishImg", &NewQuestPopup::_requiredFishImg).Required();
    type.Field("startNewBtn", &NewQuestPopup::_startNewBtn).Required();
}

Task<> NewQuestPopup::LoadAsync() {
    _startNewBtn->Clicked.Add(Bind<&NewQuestPopup::StartNewQuestClick>(this));
    Listen(HudMedScope::NewQuestPopup, Bind<&NewQuestPopup::OnQuestCompleteCall>(this));
    return PopupView::LoadAsync();
}

Task<> NewQuestPopup::UnloadAsync() {
    _startNewBtn->Clicked.Clear();
    return PopupView::UnloadAsync();
}

Task<> NewQuestPopup::HideAsync(bool forced) {
    return WhenAll({PlayClosing(), HideScreenAsync(forced)});
}

AsyncHandler NewQuestPopup::OnQuestCompleteCall() {
    _offered = co_await TVModel()->Player->GetNextQuest();
    // The popup can be destroyed during the fetch, so its widgets are touched only after this
    // check.
    if (IsDestroyed()) co_return;
    if (!_offered) throw InvalidOperationError("The location has no quest to offer.");
    _questDescriptionField->SetText(_offered->QuestDescription);
    _requiredFishImg->SetSprite(_offered->RequiredFish->FishSprite);
    _rewardWidget->Set(_offered->Reward->Experience, _offered->Reward->Money);
    co_await ShowAsync();
}

AsyncHandler NewQuestPopup::StartNewQuestClick() {
    if (!TakeChoice()) co_return;
    const std::vector<Task<>> steps{DespiteFailedSave(TVModel()->Player->AcceptQuest(_offered)), HideAsync()};
    co_await WhenAll(steps);
    // A failed save has been logged by now and does not keep the display from returning.
    if (!IsDestroyed()) Raise(HudMedScope::Hud);
}

}  // namespace UI::Mvvm::Popup
