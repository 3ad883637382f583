/*
 * Shows a waiting hint between a cast and a bite. A cast and the end of a bite both lead to
 * `StartBaiting`, which shows the screen and arms the pointer control, and a bite undoes both.
 * While armed, the pointer control holds a delegate that repeats the hint.
 */
#include "ui/Mvvm/FishBaiting/FishBaitingView.h"

#include "core/extensions/async/TaskExt.h"

namespace UI::Mvvm::FishBaiting {

using Extension::TaskExt::Forget;
using Mediator::FishingActionTurn;

void FishBaitingView::Describe(TypeTable<FishBaitingView>& type) {
    type.Base<BaseView>();
    type.Field("hint", &FishBaitingView::_hint).Required();
    type.Field("pointerControl", &FishBaitingView::_pointerControl).Required();
}

Task<> FishBaitingView::LoadAsync() {
    _hint->ResetText();
    TVModel()->Listen(FishingActionTurn::Cast, Bind<&FishBaitingView::StartBaiting>(this));
    TVModel()->Listen(FishingActionTurn::FishStartBites, Bind<&FishBaitingView::OnFishBites>(this));
    TVModel()->Listen(FishingActionTurn::FishStopBites, Bind<&FishBaitingView::StartBaiting>(this));
    return BaseView::LoadAsync();
}

Task<> FishBaitingView::UnloadAsync() {
    // The delegate is bound to this view, so it is taken back before the view goes away.
    _pointerControl->ImpatientTapsHint = nullptr;
    return BaseView::UnloadAsync();
}

void FishBaitingView::StartBaiting() {
    // The listener cannot wait, so the showing runs on its own and the hint appears without
    // waiting for it.
    Forget(ShowAsync(false));
    ShowWaitHint();
    _pointerControl->ImpatientTapsHint = Bind<&FishBaitingView::ShowWaitHint>(this);
    _pointerControl->WaitABiting = true;
}

void FishBaitingView::OnFishBites() {
    _pointerControl->ImpatientTapsHint = nullptr;
    _pointerControl->WaitABiting = false;
    Forget(HideAsync(false));
}

void FishBaitingView::ShowWaitHint() {
    // While the same text is still displayed, `DisplayHint` returns at once, so repeated calls do
    // not prolong it.
    Forget(
        _hint->DisplayHint(TVModel()->Data()->WaitForBaitingHint, false, Common::Component::FishingHint::DefaultDelay));
}

}  // namespace UI::Mvvm::FishBaiting
