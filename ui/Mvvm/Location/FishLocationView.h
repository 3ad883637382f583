#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "ui/Mvvm/Location/FishLocationViewModel.h"
#include "ui/Mvvm/Location/LocationPreviewCard.h"
#include "ui/Mvvm/Popup/PopupView.h"

namespace UI::Mvvm::Location {

/// The location picker: one card for each location, of which those within reach can be travelled to.
class FishLocationView : public Popup::PopupView<FishLocationViewModel> {
public:
    using Factory = Popup::FactoryOf<FishLocationView>;

    static void Describe(TypeTable<FishLocationView>& type);

    Task<> LoadAsync() override;
    Task<> UnloadAsync() override;

private:
    AsyncHandler MediatorOnShow();
    AsyncHandler OnPickPreview(std::string pickedSceneName);

    std::vector<Ref<Location::Component::LocationPreviewCard>> _locationPreviews;
    Ref<Engine::Button> _closeBtn;
    std::shared_ptr<Engine::Template> _tapBlocker;  // Takes the taps between a pick and the loading screen.
};

}  // namespace UI::Mvvm::Location
