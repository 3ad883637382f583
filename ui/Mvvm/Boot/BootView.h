#pragma once

#include <memory>

#include "core/mvvm/BaseFactory.h"
#include "core/mvvm/BaseView.h"
#include "core/mvvm/BaseViewModel.h"
#include "engine/ui/TextLabel.h"
#include "game/mediators/SwitchSceneMediator.h"
#include "runtime/Cancellation.h"
#include "runtime/Task.h"
#include "ui/Mvvm/Common/RaycastBackgroundTarget.h"

namespace UI::Mvvm::App::Boot {

struct BootServices {
    std::shared_ptr<::Mediator::SwitchSceneMediator> Mediator;
};

class BootViewModel : public Halvor::MvvM::Model::ViewModelOf<BootServices> {
public:
    using ViewModelOf::ViewModelOf;

    void LoadGameScene() { Mediator->ExecByKey(::Mediator::SceneMediationKey::SceneLoad); }
};

/// The title screen. A tap anywhere starts the switch to the player's location.
class BootView : public Halvor::MvvM::View::BaseView<BootViewModel> {
public:
    using Factory = Halvor::MvvM::Factory::FactoryOf<BootView>;

    static void Describe(TypeTable<BootView>& type);

    Task<> LoadAsync() override;
    /// Ends only when the screen is unloaded, since its hint pulses until then.
    Task<> ShowAsync(bool forced = false) override;
    Task<> UnloadAsync() override;

protected:
    void OnDestroy() override { _cancellation.Cancel(); }

private:
    Task<> CycleAlpha();
    void OnTap();

    Ref<Engine::TextLabel> _titleField;
    Ref<Engine::TextLabel> _hintToStartField;
    Ref<Common::Component::RaycastBackgroundTarget> _tapBg;
    CancellationSource _cancellation;
};

}  // namespace UI::Mvvm::App::Boot
