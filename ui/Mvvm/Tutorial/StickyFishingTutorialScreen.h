#pragma once

#include <memory>

#include "core/mvvm/BaseView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/mediators/FishingCycleMediator.h"
#include "game/mediators/HudMediator.h"
#include "game/progress/PlayerData.h"
#include "runtime/Cancellation.h"
#include "ui/Mvvm/Tutorial/TutorialInstaller.h"

namespace UI::Mvvm::Tutorial::StickyFishing {

struct TutorialServices {
    std::shared_ptr<Mediator::HudMediator> HudMediator;
    std::shared_ptr<Mediator::FishingCycleMediator> CycleMediator;
    std::shared_ptr<Service::PlayerData> PlayerData;
};

/// A help button on the idle display, and the page that it opens. Until the player has opened that once, the screen
/// dims and a finger points at the button.
class StickyFishingTutorialScreen
    : public Halvor::MvvM::View::BaseView<Halvor::MvvM::Model::ViewModelOf<TutorialServices>>,
      public ITutorialScreen {
public:
    using Data = ITutorialScreenData;
    using DataFactory = EmptyDataFactory;
    using Factory = TutorialFactory<StickyFishingTutorialScreen>;

    static void Describe(TypeTable<StickyFishingTutorialScreen>& type);

    Task<> LoadAsync() override;
    Task<> UnloadAsync() override;
    Task<> ShowAsync(bool forced = false) override;
    Task<> HideAsync(bool forced = false) override;

protected:
    void OnDestroy() override;

private:
    /// Calls `visit(hub, key, listener)` for each key that shows or hides the screen.
    template <class Visit>
    void ForEachKey(Visit visit);

    void OnIdle();
    void OnBusy();

    void ShowButton() { _showScreenButton->GetSceneObject().SetActive(true); }
    void HideButton() { _showScreenButton->GetSceneObject().SetActive(false); }

    /// The help page.
    Task<> ShowScreen();
    Task<> HideScreen(bool force);

    Task<> PlayFingerAnimation();
    void CancelFingerAnimation();
    void CancelCts();

    Ref<Engine::Button> _showScreenButton;
    Ref<Engine::Button> _closeScreenButton;
    Ref<Engine::CanvasGroup> _screen;
    Ref<Engine::SceneObject> _screenDimmingContainer;
    Ref<Engine::Image> _screenDimmingImage;
    Ref<Engine::Transform> _fingerIcon;
    Ref<Engine::Transform> _fingerStartPoint;
    Ref<Engine::Transform> _fingerEndPoint;
    float _screenDimmingAlpha = 0;

    // In seconds.
    float _screenDimmingDuration = 0;
    float _screenOpeningDuration = 0;
    float _fingerAnimationCycleDuration = 0;  // There and back.

    CancellationSource _cts;  // For the fades of one showing.
    CancellationSource _fingerAnimationCts;
    int _pageOpenings = 0;
    bool _listening = false;  // The scene may end between creating the screen and loading it.
};

using StickyFishingTutorialScreenInstaller = TutorialInstaller<StickyFishingTutorialScreen>;

}  // namespace UI::Mvvm::Tutorial::StickyFishing
