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
    const Service::PlayerData& player = *TVModel()->Player;
    for (const auto& card : _locationPreviews) {
        card->Init(player.FishingLocationName(), player.Experience(), Bind<&FishLocationView::OnPickPreview>(this));
    }
    co_await ShowAsync();
}

AsyncHandler FishLocationView::OnPickPreview(std::string pickedSceneName) {
    if (!TakeChoice()) co_return;
    co_await BaseView::HideAsync();

    const Ref<Engine::SceneObject> blocker = _tapBlocker->Instantiate(GetTransform().Parent());
    try {
        co_await TravelTo(std::move(pickedSceneName));
    } catch (...) {
        EngineLog::Exception(std::current_exception());
        if (!IsDestroyed()) EngineLog::Guard([this] { Raise(HudMedScope::Hud); });
    }
    if (blocker) blocker->Destroy();
}

Task<> FishLocationView::TravelTo(std::string location) {
    co_await TVModel()->Player->ApplyFishingLocation(std::move(location));
    if (!IsDestroyed()) TVModel()->SceneMediator->ExecByKey(Mediator::SceneMediationKey::SceneLoad);
}

}  // namespace UI::Mvvm::Location
