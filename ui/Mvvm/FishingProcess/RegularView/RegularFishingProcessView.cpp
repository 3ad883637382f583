/*
 * Runs one round of the timing game from the bite to the catch or the loss. The mediator's bite
 * turn shows the view and arms the press. The press hooks the fish, arms the release and starts
 * the sweep, and the release reports `Catch` or `Release` to the mediator and hides the view.
 * Every way out passes through `StopSwipe`, which ends the sweep that `_swipeCts` controls.
 */
#include "ui/Mvvm/FishingProcess/RegularView/RegularFishingProcessView.h"

#include "core/extensions/async/TaskExt.h"
#include "game/mediators/FishingCycleMediator.h"
#include "runtime/EngineLog.h"

namespace UI::Mvvm::FishingProcess::RegularView {

namespace {

using Extension::TaskExt::Forget;
using Mediator::FishingActionTurn;
using Self = RegularFishingProcessView;

// How long each hint stays, in seconds.
constexpr float ReleaseHintTime = 0.32F;
constexpr float HoldHintTime = 5;
constexpr float FailHintTime = 3;

}  // namespace

void RegularFishingProcessView::Describe(TypeTable<Self>& type) {
    type.Base<BaseView>().Implements<IFishingProcessView>();
    type.Field("swipeBar", &Self::_swipeBar).Required();
    type.Field("hint", &Self::_hint).Required();
    type.Field("pointerControl", &Self::_pointerControl).Required();
    type.Field("mvHandle", &Self::_mvHandle).Required();
    type.Field("biteAlert", &Self::_biteAlert).Required();
}

Task<> RegularFishingProcessView::LoadAsync() {
    TVModel()->Listen(FishingActionTurn::FishStartBites, Bind<&Self::OnFishBites>(this));
    TVModel()->Listen(FishingActionTurn::FishStopBites, Bind<&Self::OnFishBitesCancel>(this));
    _hint->ResetText();
    // The bar starts out hidden, and `_swipeCts` starts out cancelled.
    StopSwipe();
    return BaseView::LoadAsync();
}

Task<> RegularFishingProcessView::ShowAsync(bool forced) {
    co_await BaseView::ShowAsync(forced);
    // Only after the base view has finished showing, so a press during that time does not hook the
    // fish.
    _pointerControl->Enable();
}

Task<> RegularFishingProcessView::HideAsync(bool forced) {
    StopSwipe();
    _pointerControl->Disable();
    return BaseView::HideAsync(forced);
}

Task<> RegularFishingProcessView::UnloadAsync() {
    StopSwipe();
    _pointerControl->Disable();
    return BaseView::UnloadAsync();
}

void RegularFishingProcessView::OnFishBites() {
    Forget(ShowAsync(false));
    _biteAlert->SetActive(true);
    _pointerControl->PointerDown = Bind<&Self::HookUpFish>(this);
    Forget(_hint->DisplayHint(TVModel()->Data()->FishIsBaiting, false, Common::Component::FishingHint::DefaultDelay));
}

void RegularFishingProcessView::OnFishBitesCancel() {
    Forget(HideAsync(false));
}

void RegularFishingProcessView::HookUpFish() {
    EngineLog::Info("---------------------- HOOK UP FISH");
    _biteAlert->SetActive(false);
    // Assigned before the bar is enabled, because each leg of the sweep takes the delegate as it
    // starts.
    _mvHandle->OnIntersect = Bind<&Self::OnIntersect>(this);
    TVModel()->FishingCycleMediator->ExecByKey(FishingActionTurn::HookUp);
    _pointerControl->ReleaseResult = Bind<&Self::SwipeCatchResult>(this);
    // `StopSwipe` has cancelled the former source. Without a new one the token would be cancelled
    // from the start and the marker would never move.
    _swipeCts = {};
    _swipeBar->Enable(_swipeCts.Token());
}

void RegularFishingProcessView::OnIntersect(bool inside) {
    const Data& texts = *TVModel()->Data();
    Forget(_hint->DisplayHint(inside ? texts.SwipeUpHint : texts.HoldHint, false,
                              inside ? ReleaseHintTime : HoldHintTime));
}

AsyncHandler RegularFishingProcessView::SwipeCatchResult(bool success) {
    // The result was worked out before this call, so stopping the marker cannot change it.
    StopSwipe();
    TVModel()->FishingCycleMediator->ExecByKey(success ? FishingActionTurn::Catch : FishingActionTurn::Release);
    if (!success) {
        co_await _hint->DisplayHint(TVModel()->Data()->FailHint, true, FailHintTime);
        // The view may be destroyed during the wait for the hint, and hiding it would then touch a
        // dead object.
        if (IsDestroyed()) co_return;
    }
    co_await HideAsync(false);
}

void RegularFishingProcessView::StopSwipe() {
    // May run with no sweep under way: after a release, `HideAsync` calls it a second time.
    _swipeCts.Cancel();
    _mvHandle->OnIntersect = nullptr;
    _swipeBar->Disable();
}

}  // namespace UI::Mvvm::FishingProcess::RegularView
