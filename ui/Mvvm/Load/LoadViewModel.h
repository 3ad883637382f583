#pragma once

#include <memory>
#include <optional>

#include "core/mvvm/BaseViewModel.h"
#include "game/mediators/SwitchSceneMediator.h"
#include "game/progress/PlayerData.h"
#include "game/scenes/SceneLoader.h"
#include "runtime/AsyncHandler.h"
#include "runtime/Delegate.h"
#include "runtime/Task.h"

namespace UI::Mvvm::App::Load {

struct LoadServices {
    std::shared_ptr<Service::SceneLoader> SceneLoader;
    std::shared_ptr<::Mediator::SwitchSceneMediator> Mediator;
    std::shared_ptr<Service::PlayerData> Player;
};

/// Making one reads the player's record anew.
class LoadViewModel : public Halvor::MvvM::Model::ViewModelOf<LoadServices> {
public:
    using ViewModelOf::ViewModelOf;

    /// Switches to the scene of the player's location. Does nothing while a switch is under way, so that a second
    /// tap on the title cannot load the location twice.
    AsyncHandler LoadGameScene(Delegate<float> progress);

protected:
    void OnConstructed() override;

private:
    std::optional<Task<>> _switch;
};

}  // namespace UI::Mvvm::App::Load
