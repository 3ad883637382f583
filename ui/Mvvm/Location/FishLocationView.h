#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "game/mediators/SwitchSceneMediator.h"
#include "ui/Mvvm/Location/LocationPreviewCard.h"
#include "ui/Mvvm/Popup/PopupView.h"

namespace UI::Mvvm::Location {

struct FishLocationServices {
    std::shared_ptr<Service::PlayerData> Player;
    std::shared_ptr<::Mediator::HudMediator> Mediator;
    std::shared_ptr<::Mediator::SwitchSceneMediator> SceneMediator;
    Ref<Game::AudioRuntimePlayer> Audio;
};

/// The location picker. Going somewhere saves the choice and then asks for the scene switch.
class FishLocationView : public Popup::PopupView<Popup::ViewModelOf<FishLocationServices>> {
public:
    using Factory = Popup::FactoryOf<FishLocationView>;

    static void Describe(TypeTable<FishLocationView>& type);

    Task<> LoadAsync() override;
    Task<> UnloadAsync() override;

private:
    AsyncHandler MediatorOnShow();
    AsyncHandler OnPickPreview(std::string pickedSceneName);
    Task<> TravelTo(std::string location);

    std::vector<Ref<Location::Component::LocationPreviewCard>> _locationPreviews;
    Ref<Engine::Button> _closeBtn;
    std::shared_ptr<Engine::Template> _tapBlocker;  // Takes the taps between a pick and the loading screen.
};

}  // namespace UI::Mvvm::Location
