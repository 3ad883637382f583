/*
 * Drives the main display around a cast. Showing it unlocks input, refreshes the figures, and then
 * offers a quest, announces a new location or brings up the widgets. A tap hides most of them and
 * asks for a cast, and the catch result either restores them or opens the result popup. Popups and
 * other screens are reached through mediator keys, and the Hud key brings control back to
 * ShowAsync. The _attemptRunning flag keeps a show during a cast from undoing the hidden state.
 */
#include "ui/Mvvm/Hud/Hud.h"

#include "core/extensions/utility/StringExtension.h"
#include "game/mediators/HudMediator.h"
#include "game/progress/PlayerData.h"
#include "runtime/Scheduler.h"

namespace UI::Mvvm::HUD {

using Mediator::HudMedScope;

void Hud::Describe(TypeTable<Hud>& type) {
    type.Base<BaseView>();
    type.Field("tapToFishingTarget", &Hud::_tapToFishingTarget).Required();
    type.Field("experienceWidget", &Hud::_experienceWidget).Required();
    type.Field("questWidget", &Hud::_questWidget).Required();
    type.Field("lureWidget", &Hud::_lureWidget).Required();
    type.Field("switchLocationBtn", &Hud::_switchLocationBtn).Required();
    type.Field("shopBtn", &Hud::_shopBtn).Required();
    type.Field("lureHintField", &Hud::_lureHintField).Required();
    type.Field("locInfoField", &Hud::_locInfoField).Required();
    type.Field("tapToFishInfo", &Hud::_tapToFishInfo).Required();
    type.Field("hintLocationBlock", &Hud::_hintLocationBlock).Required();
    type.Field("raycastLocker", &Hud::_raycastLocker).Required();
}

Task<> Hud::LoadAsync() {
    // Stays on until ShowAsync has finished the base show.
    _raycastLocker->SetEnabled(true);
    _tapToFishingTarget->PointerUpAct = Bind<&Hud::TapRequestRodCast>(this);
    _switchLocationBtn->Clicked.Add(Bind(this, [this] { TVModel()->Mediator->ExecByKey(HudMedScope::Locations); }));
    _shopBtn->Clicked.Add(Bind(this, [this] { TVModel()->Mediator->ExecByKey(HudMedScope::LureShop); }));

    Mediator::HudMediator& mediator = *TVModel()->Mediator;
    mediator.Add(HudMedScope::Hud, Bind<&Hud::OnHudRequest>(this));
    mediator.Add(HudMedScope::HudChangedMoneyBalance, Bind<&Hud::OnMoneyExpBalanceChanged>(this));
    // The buttons above send these same keys, so the widgets are hidden whether a button or other
    // code asks for the screen.
    mediator.Add(HudMedScope::Locations, Bind<&Hud::HideWidgets>(this));
    mediator.Add(HudMedScope::LureShop, Bind<&Hud::HideWidgets>(this));
    TVModel()->Player->OnCatchResult.Add(Bind<&Hud::OnCatchResult>(this));
    return BaseView::LoadAsync();
}

Task<> Hud::UnloadAsync() {
    _switchLocationBtn->Clicked.Clear();
    _shopBtn->Clicked.Clear();
    _tapToFishingTarget->PointerUpAct = nullptr;
    TVModel()->Player->OnCatchResult.Remove(Bind<&Hud::OnCatchResult>(this));
    return BaseView::UnloadAsync();
}

Task<> Hud::ShowAsync(bool forced) {
    co_await BaseView::ShowAsync(forced);
    // The end of the attempt brings the display back.
    if (_attemptRunning) co_return;

    Service::PlayerData& player = *TVModel()->Player;
    _raycastLocker->SetEnabled(false);
    const auto applied = player.GetAppliedLures();
    _lureWidget->SetLure(applied.first, applied.second.get(), *_lureHintField);
    // Set before the balance is refreshed, since only that refresh redraws the bar against the new
    // target.
    _experienceWidget->SetTargetLocation(player.TargetLocation->ExpToUnlock);
    OnMoneyExpBalanceChanged();
    if (!TVModel()->HasQuest()) {
        // Without a quest the widgets stay hidden and no cast can start, so the popup comes first.
        co_await OfferQuest();
        co_return;
    }

    RefreshQuest();
    if (TVModel()->NewLocationIsDiscovered()) {
        // The popup takes the place of the widgets, while the experience widget stays up for its
        // rays.
        TVModel()->Mediator->ExecByKey(HudMedScope::NewLocationDiscoveredPopup);
        HideWidgets();
        co_await _experienceWidget->PlayRaysFx();
    } else {
        ShowWidgets();
    }
}

AsyncHandler Hud::OnHudRequest() {
    co_await ShowAsync(false);
}

AsyncHandler Hud::TapRequestRodCast() {
    // Interactability is checked here as well, since it is what tells a second tap that a cast is
    // under way.
    if (!_tapToFishingTarget->Interactable() || !TVModel()->HasQuest()) co_return;

    // Set before the wait, so that a show requested during the cast stops after the base show.
    _attemptRunning = true;
    ToggleGroupItems(false);
    _tapToFishingTarget->SetInteractable(false);
    _tapToFishInfo->SetActive(false);
    _experienceWidget->Toggle(false);
    try {
        co_await TVModel()->RequestACast();
    } catch (...) {
        // The line never left the rod, so no result will come to bring the display back.
        if (!IsDestroyed()) OnCatchResult(false);
        // The display is usable again, but the failure still goes on to whoever handles this
        // task's errors.
        throw;
    }
}

void Hud::OnCatchResult(bool success) {
    // Cleared first, so that the show asked for after the popups is not turned away.
    _attemptRunning = false;
    if (!success) {
        ShowWidgets();
        return;
    }
    // Casting stays off until the popups have run their course and ask for the display again.
    OnMoneyExpBalanceChanged();
    RefreshQuest();
    TVModel()->Mediator->ExecByKey(HudMedScope::CastResultPopup);
}

void Hud::OnMoneyExpBalanceChanged() {
    _experienceWidget->SetCurrentPlayerMoneyValue(TVModel()->Player->Money());
    _experienceWidget->SetCurrentPlayerExpValue(TVModel()->Player->Experience());
}

Task<> Hud::OfferQuest() {
    // The other listeners of the key that showed the display have their turn first.
    co_await NextFrame();
    // The frame's wait may have outlived the display.
    if (IsDestroyed()) co_return;
    HideWidgets();
    TVModel()->Mediator->ExecByKey(HudMedScope::NewQuestPopup);
}

void Hud::RefreshQuest() {
    const Service::PlayerData& player = *TVModel()->Player;
    // With no current quest the widget keeps what it last showed.
    if (player.CurrQuest) _questWidget->Refresh(*player.CurrQuest, player.QuestProgress().CatchProgress);
}

void Hud::ShowWidgets() {
    // Must come before the lure widget is switched on below, because it turns that widget off
    // whatever its argument.
    ToggleGroupItems(true);
    _experienceWidget->Toggle(true);
    _questWidget->ToggleWidget(true);
    _lureWidget->ToggleWidget(true);
    _tapToFishingTarget->SetInteractable(true);
    _tapToFishInfo->SetActive(true);
    _locInfoField->SetText(
        Tamsk::Extensions::StringExtension::CamelCaseToSpace(TVModel()->Player->FishingLocationName()));
    OnMoneyExpBalanceChanged();
}

// Leaves the buttons, the location hint and the experience widget as they are; only a cast hides
// those, through ToggleGroupItems and Toggle.
void Hud::HideWidgets() {
    _questWidget->ToggleWidget(false);
    _lureWidget->ToggleWidget(false);
    _tapToFishInfo->SetActive(false);
    _tapToFishingTarget->SetInteractable(false);
}

void Hud::ToggleGroupItems(bool on) {
    for (const Ref<Engine::Button>& button : {_switchLocationBtn, _shopBtn}) {
        button->SetInteractable(on);
        button->GetSceneObject().SetActive(on);
    }
    _hintLocationBlock->SetActive(on);
    // Off in both cases: during a cast it has to go, and otherwise ShowWidgets switches it on
    // afterwards.
    _lureWidget->ToggleWidget(false);
}

}  // namespace UI::Mvvm::HUD
