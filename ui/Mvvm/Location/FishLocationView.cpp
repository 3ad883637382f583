/*
 * Sets up the cards anew at each request for the picker, and carries a pick through to the save
 * and the scene switch. The pick hides the screen, puts up a tap blocker and then waits for the
 * view model.
 */
#include "ui/Mvvm/Location/FishLocationView.h"

#include <utility>

namespace UI::Mvvm::Location {

using Mediator::HudMedScope;

void FishLocationView::Describe(TypeTable<FishLocationView>& type) {
    type.Base<PopupView>();
    type.Field("locationPreviews", &FishLocationView::_locationPreviews);
    type.Field("closeBtn", &FishLocationView::_closeBtn).Required();
    type.Field("tapBlocker", &FishLocationView::_tapBlocker).Required();
}

Task<> FishLocationView::LoadAsync() {
    _closeBtn->Clicked.Add(Bind<&FishLocationView::MediatorOnClose>(this));
    Listen(HudMedScope::Locations, Bind<&FishLocationView::MediatorOnShow>(this));
    return PopupView::LoadAsync();
}

Task<> FishLocationView::UnloadAsync() {
    _closeBtn->Clicked.Clear();
    return PopupView::UnloadAsync();
}

AsyncHandler FishLocationView::MediatorOnShow() {
    for (const auto& card : _locationPreviews) {
        card->Init(TVModel()->Location(), TVModel()->PlayerExperience(), Bind<&FishLocationView::OnPickPreview>(this));
    }
    co_await ShowAsync();
}

AsyncHandler FishLocationView::OnPickPreview(std::string pickedSceneName) {
    // Asked before the first wait, so a refused choice leaves both the screen and the save
    // untouched.
    if (!TakeChoice()) co_return;
    co_await HideScreenAsync();

    // Made under this view's parent, not under the view itself, whose screen has just been hidden.
    const Ref<Engine::SceneObject> blocker = _tapBlocker->Instantiate(GetTransform().Parent());
    try {
        co_await TVModel()->OnPickPreview(std::move(pickedSceneName));
    } catch (...) {
        EngineLog::Exception(std::current_exception());
        // The display was hidden for the pick, and nothing else would bring it back.
        if (!IsDestroyed()) EngineLog::Guard([this] { Raise(HudMedScope::Hud); });
    }
    // Reached after success and failure alike. The view may be gone by now, so only the local
    // reference is used.
    if (blocker) blocker->Destroy();
}

}  // namespace UI::Mvvm::Location
