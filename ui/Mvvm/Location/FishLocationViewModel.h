#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/mediators/SwitchSceneMediator.h"
#include "ui/Mvvm/Popup/PopupView.h"

namespace UI::Mvvm::Location {

struct FishLocationServices {
    std::shared_ptr<Service::PlayerData> Player;
    std::shared_ptr<::Mediator::HudMediator> Mediator;
    std::shared_ptr<::Mediator::SwitchSceneMediator> SceneMediator;
    Ref<Game::AudioRuntimePlayer> Audio;
};

class FishLocationViewModel : public Popup::ViewModelOf<FishLocationServices> {
public:
    using ViewModelOf::ViewModelOf;

    uint32_t PlayerExperience() const { return Player->Experience(); }
    /// The file name of the location at which the player is.
    std::string Location() const { return Player->FishingLocationName(); }

    /// Saves the choice and then asks for the scene switch. A failed save fails the task, and nothing is switched.
    Task<> OnPickPreview(std::string locationName);
    Task<> UnloadAsync() override;

private:
    bool _unloaded = false;  // The save can outlast the scene.
};

}  // namespace UI::Mvvm::Location
