/*
 * Shows a title made of company, product and version over a pulsing hint, and waits for a tap.
 * Loading wires the tap and fills the title, showing runs the pulse, and a tap hides the screen
 * while the view model asks for the scene load. Showing, unloading and destruction share
 * `_cancellation`, and cancelling it is what ends the pulse.
 */
#include "ui/Mvvm/Boot/BootView.h"

#include <utility>

#include <fmt/format.h>

#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/async/TaskExt.h"
#include "engine/scene/Application.h"

namespace UI::Mvvm::App::Boot {

void BootView::Describe(TypeTable<BootView>& type) {
    type.Base<BaseView>();
    type.Field("titleField", &BootView::_titleField).Required();
    type.Field("hintToStartField", &BootView::_hintToStartField).Required();
    type.Field("tapBg", &BootView::_tapBg).Required();
}

Task<> BootView::LoadAsync() {
    using Engine::Application;
    _tapBg->SetInteractable(true);
    _tapBg->PointerUpAct = Bind<&BootView::OnTap>(this);
    co_await BaseView::LoadAsync();
    _titleField->SetText(
        fmt::format("{} {} {}", Application::CompanyName, Application::ProductName, Application::Version));
}

Task<> BootView::ShowAsync(bool forced) {
    co_await BaseView::ShowAsync(forced);
    co_await CycleAlpha();
}

Task<> BootView::UnloadAsync() {
    _cancellation.Cancel();
    _tapBg->PointerUpAct = nullptr;
    return BaseView::UnloadAsync();
}

Task<> BootView::CycleAlpha() {
    constexpr float legTime = 1;
    constexpr float peakAlpha = 0.64F;

    // A fresh source goes in before the old one is cancelled, so a second showing stops the
    // earlier pulse and still gets a live token.
    std::exchange(_cancellation, {}).Cancel();
    const CancellationToken token = _cancellation.Token();
    for (bool rising = true; !token.IsCancelled(); rising = !rising) {
        const float alpha = rising ? peakAlpha : 0;
        co_await Extension::AnimationAsync::Fade(_hintToStartField, legTime, alpha, token);
    }
}

void BootView::OnTap() {
    Extension::TaskExt::Forget(HideAsync(false));
    TVModel()->LoadGameScene();
}

}  // namespace UI::Mvvm::App::Boot
