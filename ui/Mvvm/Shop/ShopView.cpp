/*
 * Runs the lure shop: each card's events lead to a purchase or a pick in the player's data, and
 * `Settle` waits for the outcome and redraws the cards. `_cards` finds the card of a lure by file
 * name and is filled on loading, so `RefreshCards` has nothing to update before that. Buttons act
 * only while the popup awaits a choice, yet buying or using a lure does not end the showing, so
 * several deals can follow one another.
 */
#include "ui/Mvvm/Shop/ShopView.h"

#include <utility>

#include <fmt/format.h>

namespace UI::Mvvm::Shop {

using Mediator::HudMedScope;

void ShopView::Describe(TypeTable<ShopView>& type) {
    type.Base<PopupView>();
    type.Field("closeBtn", &ShopView::_closeBtn).Required();
    type.Field("lurePreviews", &ShopView::_lurePreviews);
    type.Field("pickSystem", &ShopView::_pickSystem).Required();
}

Task<> ShopView::LoadAsync() {
    Listen(HudMedScope::LureShop, Bind<&ShopView::Show>(this));
    _closeBtn->Clicked.Add(Bind<&ShopView::MediatorOnClose>(this));
    for (const Ref<Card>& card : _lurePreviews) {
        card->OnUseClick.Add(Bind<&ShopView::OnUseClick>(this));
        card->OnBuyClick.Add(Bind<&ShopView::OnBuyClick>(this));
        card->SetPlayerCount(TVModel()->Player->GetLureCountByName(card->LureFileName()));
        _cards.Add(card->LureFileName(), card);
    }
    _pickSystem->RegisterAll({_lurePreviews.begin(), _lurePreviews.end()}, nullptr, false);
    return PopupView::LoadAsync();
}

Task<> ShopView::UnloadAsync() {
    for (const Ref<Card>& card : _lurePreviews) {
        card->OnUseClick.Clear();
        card->OnBuyClick.Clear();
    }
    _closeBtn->Clicked.Clear();
    return PopupView::UnloadAsync();
}

Task<> ShopView::ShowAsync(bool forced) {
    co_await PopupView::ShowAsync(forced);
    // Brings the cards up to date once more, as the player's data may have changed during the
    // opening animation.
    if (!IsDestroyed()) RefreshCards();
}

void ShopView::RefreshCards() {
    const Service::PlayerData& player = *TVModel()->Player;
    const Card::Lure picked = player.GetAppliedLures().second;
    for (const auto& [name, card] : _cards) {
        card->SetPlayerCount(player.GetLureCountByName(name));
        // `picked` is null when no lure is applied, and then no card is marked.
        card->SetInUse(picked && picked->FileName == name);
        card->SetCanBuyIt(player.CanBuyLure(*card->LureData()));
    }
}

AsyncHandler ShopView::Show() {
    // Done before opening, so that the cards do not appear with the counts of the last visit.
    RefreshCards();
    co_await ShowAsync();
}

// A press on a shop that is closing would spend money after the player has left it.
void ShopView::OnBuyClick(Card::Lure lureData) {
    if (!AwaitsChoice()) return;
    // The purchase decides before it first waits, so the cause read now is the one it meets.
    const Service::PlayerData& player = *TVModel()->Player;
    // Built before `lureData` is moved into the purchase, because the text needs its names.
    std::string refusal = player.HoldsMostPieces(lureData->FileName)
                              ? fmt::format("No room for more {}: {} pieces is the most", lureData->DisplayName,
                                            Service::PlayerData::MostPieces)
                              : "Not enough money";
    Settle(TVModel()->BuyLure(std::move(lureData)), std::move(refusal));
}

void ShopView::OnUseClick(Card::Lure lureData) {
    if (AwaitsChoice()) Settle(TVModel()->UseLure(std::move(lureData)), " lure wasn't bought.");
}

AsyncHandler ShopView::Settle(Task<bool> deal, std::string refusal) {
    // `deal` is kept beside the wrapped task, since its status and result are still needed after
    // the wait.
    const Task<> saved = Popup::DespiteFailedSave(deal);
    co_await saved;
    if (IsDestroyed()) co_return;
    // Only a deal that ran to its end and returned false is a refusal. One that threw while saving
    // has still changed the player's data, so it goes on to the refresh like a success. The status
    // is tested first because a failed task has no result to read.
    if (deal.Status() == TaskStatus::Succeeded && !deal.Result()) {
        EngineLog::Info(refusal);
        co_return;
    }
    RefreshCards();
    Raise(HudMedScope::HudChangedMoneyBalance);
}

}  // namespace UI::Mvvm::Shop
