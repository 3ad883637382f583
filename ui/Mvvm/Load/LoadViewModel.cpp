/*
 * Starts reading the player's record on construction, and runs one scene switch at a time.
 */
#include "ui/Mvvm/Load/LoadViewModel.h"

#include "core/extensions/async/TaskExt.h"
#include "engine/assets/Scenes.h"

namespace UI::Mvvm::App::Load {

void LoadViewModel::OnConstructed() {
    Extension::TaskExt::Forget(Player->Init());
}

AsyncHandler LoadViewModel::LoadGameScene(Delegate<float> progress) {
    if (_switch && !_switch->IsDone()) co_return;

    progress(0);
    const Task<> sceneSwitch =
        SceneLoader->SwitchSceneAsync(Player->FishingLocationName(), Engine::SceneLoadMode::Additive, progress);
    // Stored before the wait, so that a call made meanwhile finds an unfinished task and returns.
    _switch = sceneSwitch;
    co_await sceneSwitch;
}

}  // namespace UI::Mvvm::App::Load
