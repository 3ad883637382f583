/*
 * Fills the popup from the last cast's fish when the mediator asks for it, and on the claim picks
 * the next screen. The amounts shown are the fish's default experience and sale price.
 */
#include "ui/Mvvm/Popup/CastResultPopup.h"

namespace UI::Mvvm::Popup {

void CastResultPopup::Describe(TypeTable<CastResultPopup>& type) {
    type.Base<PopupView>();
    type.Field("content", &CastResultPopup::_content).Required();
    type.Field("fishNameField", &CastResultPopup::_fishNameField).Required();
    type.Field("moneyRewardField", &CastResultPopup::_moneyRewardField).Required();
    type.Field("experienceRewardField", &CastResultPopup::_experienceRewardField).Required();
    type.Field("claimRewardBtn", &CastResultPopup::_claimRewardBtn).Required();
}

Task<> CastResultPopup::LoadAsync() {
    Listen(HudMedScope::CastResultPopup, Bind<&CastResultPopup::OnResult>(this));
    _claimRewardBtn->Clicked.Add(Bind<&CastResultPopup::ClamReward>(this));
    return PopupView::LoadAsync();
}

Task<> CastResultPopup::UnloadAsync() {
    _claimRewardBtn->Clicked.Clear();
    return PopupView::UnloadAsync();
}

Task<> CastResultPopup::ShowAsync(bool forced) {
    _content->SetActive(true);
    return PopupView::ShowAsync(forced);
}

AsyncHandler CastResultPopup::OnResult() {
    const auto fish = TVModel()->Player->CastFishingResult.FishData;
    // Stops before any label is touched, so a request without a catch does not open the popup.
    if (!fish) throw InvalidOperationError("There is no catch to show.");
    _fishNameField->SetText(fish->DisplayName);
    _experienceRewardField->SetText(ToText(fish->DefaultExperience));
    _moneyRewardField->SetText(ToText(fish->DefaultSellCost));
    co_await ShowAsync();
}

AsyncHandler CastResultPopup::ClamReward() {
    // A refused choice ends here, before a screen is raised or the claim is passed on.
    if (!TakeChoice()) co_return;
    // A completed quest leads to its reward popup; with the quest unfinished, the display returns.
    Raise(TVModel()->Player->QuestProgress().IsCompleted() ? HudMedScope::QuestCompletePopup : HudMedScope::Hud);
    TVModel()->OnClaimCatchResult();
    // Hiding comes last, so the next screen is requested without waiting for this one to close.
    co_await HideAsync();
}

}  // namespace UI::Mvvm::Popup
