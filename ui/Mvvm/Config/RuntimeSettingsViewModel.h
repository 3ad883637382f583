#pragma once

#include <memory>

#include "core/mvvm/BaseViewModel.h"
#include "game/mediators/HudMediator.h"
#include "game/mediators/RuntimeConfigMediator.h"
#include "game/settings/RuntimeConfigService.h"

namespace UI::Mvvm::Config::RuntimeDesign {

struct RuntimeSettingsServices {
    std::shared_ptr<::Mediator::RuntimeConfigMediator> Mediator;
    std::shared_ptr<::Mediator::HudMediator> HudMediator;
    std::shared_ptr<Service::RuntimeConfigService> ConfigService;
};

class RuntimeSettingsViewModel : public Halvor::MvvM::Model::ViewModelOf<RuntimeSettingsServices> {
public:
    using ViewModelOf::ViewModelOf;

    /// The records in use now; each save replaces them.
    std::shared_ptr<::Data::Config::FishConfig> FishConfig() const { return ConfigService->Data->Fish; }
    std::shared_ptr<::Data::Config::PlayerDebugConfig> Player() const { return ConfigService->Data->Player; }
    std::shared_ptr<::Data::Config::RodConfig> RodConfig() const { return ConfigService->Data->Rod; }

    /// Saves the settings, which also acts on the player's progress.
    Task<> ApplyConfig();

    Task<> UnloadAsync() override;

private:
    bool _unloaded = false;  // A save can outlast the scene, and with it the listeners of the hubs.
};

}  // namespace UI::Mvvm::Config::RuntimeDesign
