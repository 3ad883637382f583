/*
 * Shows a help button while the player is idle and hides it when another screen opens or a cast is
 * requested. Hub keys drive `ShowAsync` and `HideAsync`, while the two buttons open and close the
 * help page within a showing. Until the page has been opened once, a showing also dims the screen
 * and starts the finger animation. Two cancellation sources, one for the fades and one for the
 * finger, are replaced at each showing and hiding, so that work from an earlier state cannot go on
 * into the next.
 */
#include "ui/Mvvm/Tutorial/StickyFishingTutorialScreen.h"

#include <utility>
#include <vector>

#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/async/TaskExt.h"
#include "core/extensions/utility/GraphicExtension.h"

namespace UI::Mvvm::Tutorial::StickyFishing {

using Extension::AnimationAsync::Fade;
using Extension::AnimationAsync::LerpMv;
using Extension::TaskExt::Forget;
using Mediator::FishingActionTurn;
using Mediator::HudMedScope;

void StickyFishingTutorialScreen::Describe(TypeTable<StickyFishingTutorialScreen>& type) {
    using Self = StickyFishingTutorialScreen;
    type.Base<BaseView>().Implements<ITutorialScreen>();
    type.Field("showScreenButton", &Self::_showScreenButton).Required();
    type.Field("closeScreenButton", &Self::_closeScreenButton).Required();
    type.Field("screen", &Self::_screen).Required();
    type.Field("screenDimmingContainer", &Self::_screenDimmingContainer).Required();
    type.Field("screenDimmingImage", &Self::_screenDimmingImage).Required();
    type.Field("fingerIcon", &Self::_fingerIcon).Required();
    type.Field("fingerStartPoint", &Self::_fingerStartPoint).Required();
    type.Field("fingerEndPoint", &Self::_fingerEndPoint).Required();
    type.Field("screenDimmingAlpha", &Self::_screenDimmingAlpha).Required().Range(0, 1);
    type.Field("screenDimmingDuration", &Self::_screenDimmingDuration).Required().Range(0, 10);
    type.Field("screenOpeningDuration", &Self::_screenOpeningDuration).Required().Range(0, 10);
    // The lower bound keeps the legs of the finger's loop from having no length: 0.1 still gives
    // 0.05 seconds each way.
    type.Field("fingerAnimationCycleDuration", &Self::_fingerAnimationCycleDuration).Required().Range(0.1, 10);
}

// Loading and unloading walk this one list, so a key added here is both registered and removed.
// Each call binds its delegates anew, so removal relies on two bindings of the same method and
// object being equal.
template <class Visit>
void StickyFishingTutorialScreen::ForEachKey(Visit visit) {
    const Delegate<> show = Bind<&StickyFishingTutorialScreen::OnIdle>(this);
    const Delegate<> hide = Bind<&StickyFishingTutorialScreen::OnBusy>(this);
    auto& hud = *TVModel()->HudMediator;
    auto& cycle = *TVModel()->CycleMediator;
    visit(hud, HudMedScope::Hud, show);
    visit(cycle, FishingActionTurn::Release, show);
    visit(hud, HudMedScope::NewQuestPopup, hide);
    visit(hud, HudMedScope::Locations, hide);
    visit(hud, HudMedScope::LureShop, hide);
    visit(cycle, FishingActionTurn::RequestCast, hide);
}

Task<> StickyFishingTutorialScreen::LoadAsync() {
    _showScreenButton->Clicked.Add(Bind(this, [this] { Forget(ShowScreen()); }));
    _closeScreenButton->Clicked.Add(Bind(this, [this] { Forget(HideScreen(false)); }));
    ForEachKey([](auto& hub, auto key, const Delegate<>& listener) { hub.Add(key, listener); });
    _listening = true;
    return BaseView::LoadAsync();
}

Task<> StickyFishingTutorialScreen::UnloadAsync() {
    _showScreenButton->Clicked.Clear();
    _closeScreenButton->Clicked.Clear();
    // Listeners are removed only if they were added, and a second unload finds the flag already
    // cleared.
    if (std::exchange(_listening, false)) {
        ForEachKey([](auto& hub, auto key, const Delegate<>& listener) { hub.Rm(key, listener); });
    }
    return BaseView::UnloadAsync();
}

void StickyFishingTutorialScreen::OnDestroy() {
    // The finger's loop has no check for destruction of its own, so cancelling its token is what
    // ends it.
    _cts.Cancel();
    _fingerAnimationCts.Cancel();
}

void StickyFishingTutorialScreen::OnIdle() {
    Forget(ShowAsync());
}

void StickyFishingTutorialScreen::OnBusy() {
    Forget(HideAsync());
}

Task<> StickyFishingTutorialScreen::ShowAsync(bool forced) {
    ShowButton();
    co_await HideScreen(true);
    co_await BaseView::ShowAsync(forced);
    // Two different keys lead here, so the screen may already be showing. Without these calls the
    // old fade would compete with the new one, and two loops would move the same finger.
    CancelCts();
    CancelFingerAnimation();

    const bool firstTime = !TVModel()->PlayerData->WasTutorialEverShown();
    _screenDimmingContainer->SetActive(firstTime);
    if (!firstTime) co_return;

    // Not awaited, because the loop runs until it is cancelled and would hold back the dimming
    // below.
    Forget(PlayFingerAnimation());
    Tamsk::Extensions::GraphicExtension::SetAlpha(*_screenDimmingImage, 0);
    co_await Fade(_screenDimmingImage, _screenDimmingDuration, _screenDimmingAlpha, _cts.Token());
}

Task<> StickyFishingTutorialScreen::HideAsync(bool forced) {
    HideButton();
    Forget(HideScreen(true));
    _screenDimmingContainer->SetActive(false);
    CancelFingerAnimation();
    CancelCts();
    return BaseView::HideAsync(forced);
}

Task<> StickyFishingTutorialScreen::ShowScreen() {
    // Tells a fade-out still under way in `HideScreen` that the page has been opened again.
    ++_pageOpenings;
    _screen->SetAlpha(0);
    _screen->GetSceneObject().SetActive(true);
    CancelFingerAnimation();

    const std::vector<Task<>> fades{Fade(_screen, _screenOpeningDuration, 1, _cts.Token()),
                                    Fade(_screenDimmingImage, _screenOpeningDuration, 0, _cts.Token())};
    co_await WhenAll(fades);
    if (IsDestroyed()) co_return;
    _screenDimmingContainer->SetActive(false);
    // Recorded only after the fades, so a showing that starts before then still counts as the
    // first.
    TVModel()->PlayerData->SetWasTutorialEverShown(true);
}

Task<> StickyFishingTutorialScreen::HideScreen(bool force) {
    const int opening = _pageOpenings;
    _screen->SetAlpha(1);
    co_await Fade(_screen, force ? 0 : _screenOpeningDuration, 0, _cts.Token());
    // A page reopened during the fade must stay. If the count was 3 when closing began and a tap
    // made it 4, the numbers differ and the page is left active.
    if (!IsDestroyed() && opening == _pageOpenings) _screen->GetSceneObject().SetActive(false);
}

Task<> StickyFishingTutorialScreen::PlayFingerAnimation() {
    // Taken once and kept: `CancelFingerAnimation` puts a new source in the member, so a token
    // read from there inside the loop would never appear cancelled.
    const CancellationToken token = _fingerAnimationCts.Token();
    _fingerIcon->GetSceneObject().SetActive(true);

    Ref<Engine::Transform> from = _fingerStartPoint;
    Ref<Engine::Transform> to = _fingerEndPoint;
    while (!token.IsCancelled()) {
        // One leg takes half the cycle, and the swap below turns the next one round. With a cycle
        // of 2 seconds the finger moves 1 second out and 1 second back.
        const Task<> leg =
            LerpMv(_fingerIcon, _fingerAnimationCycleDuration / 2, from->Position(), to->Position(), token);
        co_await leg;
        std::swap(from, to);
    }
}

void StickyFishingTutorialScreen::CancelFingerAnimation() {
    // The member receives a fresh source before the old one is cancelled, so whatever starts next
    // gets a live token.
    std::exchange(_fingerAnimationCts, {}).Cancel();
    _fingerIcon->GetSceneObject().SetActive(false);
}

void StickyFishingTutorialScreen::CancelCts() {
    std::exchange(_cts, {}).Cancel();
}

}  // namespace UI::Mvvm::Tutorial::StickyFishing
