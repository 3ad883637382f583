/*
 * Starts the scene switch when the mediator asks for it, and shows the loading screen without
 * waiting for either to finish.
 */
#include "ui/Mvvm/Load/LoadView.h"

#include "core/extensions/async/TaskExt.h"

namespace UI::Mvvm::App::Load {

void LoadView::Describe(TypeTable<LoadView>& type) {
    type.Base<BaseView>();
    type.Field("loadBar", &LoadView::_loadBar).Required();
}

Task<> LoadView::LoadAsync() {
    TVModel()->Mediator->Add(Mediator::SceneMediationKey::SceneLoad, Bind<&LoadView::OnLoadProcessStart>(this));
    return BaseView::LoadAsync();
}

void LoadView::StepLoad(uint8_t currStep, uint8_t target) {
    // Divided as floats, 1 of 4 gives 0.25; whole numbers would give 0 until the last step.
    _loadBar->UpdateProgress(static_cast<float>(currStep) / static_cast<float>(target));
}

void LoadView::OnLoadProcessStart() {
    TVModel()->LoadGameScene(Bind<&Lib::Bar::UIProgressBar::UpdateProgress>(_loadBar.Get()));
    Extension::TaskExt::Forget(ShowAsync(false));
}

}  // namespace UI::Mvvm::App::Load
