#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "ui/Mvvm/Popup/PopupView.h"

namespace UI::Mvvm::Popup {

/// Announces, once, that the next location is within reach, and sends the player to the location picker.
class NewLocationPopup : public PopupView<> {
public:
    using Factory = FactoryOf<NewLocationPopup>;

    static constexpr std::string_view RichTextColorTag = "<color=#46F4FF>";

    static void Describe(TypeTable<NewLocationPopup>& type);

    Task<> LoadAsync() override;

    /// The sound comes first; the popup appears whole once the animation has run unseen.
    Task<> ShowAsync(bool forced = false) override;

private:
    AsyncHandler OnLocationDiscovered();
    void OnChooseClick();

    Ref<Engine::TextLabel> _richTitleField;
    Ref<Engine::TextLabel> _locationName;
    Ref<Engine::Button> _chooseLocationBtn;
    Service::PlayerData::Location _announced;
};

}  // namespace UI::Mvvm::Popup
