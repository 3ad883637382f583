/*
 * Forwards loading and unloading to the bound view model, and shows or hides by switching the
 * screen's object on and off. Loading and unloading need Initialize to have supplied a model;
 * showing and hiding do not.
 */
#include "core/mvvm/BaseView.h"

namespace Halvor::MvvM::View {

void UntypedView::Describe(TypeTable<UntypedView>& type) {
    type.Base<Engine::Component>().Implements<IBaseView>();
}

Task<> UntypedView::LoadInBackgroundAsync() {
    co_await LoadAsync();
    co_await HideAsync(true);
}

Task<> UntypedView::LoadAsync() {
    co_await RequireModel().LoadAsync();
}

Task<> UntypedView::UnloadAsync() {
    co_await RequireModel().UnloadAsync();
    // Taken out of the member before it runs, so the view does not keep the callback.
    std::exchange(UnloadInstance, nullptr)();
    // The component may have been destroyed while the model was unloading.
    if (!IsDestroyed()) GetSceneObject().Destroy();
}

Task<> UntypedView::ShowAsync(bool /*forced*/) {
    return SetVisible(true);
}

Task<> UntypedView::HideAsync(bool /*forced*/) {
    return SetVisible(false);
}

Model::IViewModel& UntypedView::RequireModel() const {
    Model::IViewModel* model = BoundModel();
    if (!model) throw NullReferenceError(GetType().Name + " has no view model.");
    return *model;
}

Task<> UntypedView::SetVisible(bool visible) {
    _isShown = visible;
    if (!IsDestroyed()) GetSceneObject().SetActive(visible);
    return CompletedTask();
}

}  // namespace Halvor::MvvM::View
