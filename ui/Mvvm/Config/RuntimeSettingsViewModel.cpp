/*
 * Saves the settings, then raises the HUD key unless the model was unloaded in the meantime.
 */
#include "ui/Mvvm/Config/RuntimeSettingsViewModel.h"

namespace UI::Mvvm::Config::RuntimeDesign {

Task<> RuntimeSettingsViewModel::ApplyConfig() {
    co_await ConfigService->Save();
    // `Player()` is read after the save, so the flag is cleared in the record that replaced the
    // old one.
    Player()->ClearPlayerData = false;
    if (!_unloaded) HudMediator->ExecByKey(::Mediator::HudMedScope::Hud);
}

Task<> RuntimeSettingsViewModel::UnloadAsync() {
    _unloaded = true;
    return CompletedTask();
}

}  // namespace UI::Mvvm::Config::RuntimeDesign
