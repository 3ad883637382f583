/*
 * Fills a picker card from its location and derives one of three states: here, locked or open.
 * Init can run again on the same card, so it sets every part of the state each time.
 */
#include "ui/Mvvm/Location/LocationPreviewCard.h"

namespace UI::Mvvm::Location::Component {

void LocationPreviewCard::Describe(TypeTable<LocationPreviewCard>& type) {
    type.Base<Engine::Component>();
    type.Field("titleField", &LocationPreviewCard::_titleField).Required();
    type.Field("previewImage", &LocationPreviewCard::_previewImage).Required();
    type.Field("activeBorder", &LocationPreviewCard::_activeBorder).Required();
    type.Field("lockedImg", &LocationPreviewCard::_lockedImg).Required();
    type.Field("statusBtn", &LocationPreviewCard::_statusBtn).Required();
    type.Field("fishingLocation", &LocationPreviewCard::_fishingLocation).Required();
}

void LocationPreviewCard::Init(const std::string& currLocation, uint32_t playerExp,
                               const Delegate<std::string>& onPickPreview) {
    const auto& location = *_fishingLocation;
    GetSceneObject().Name = location.DisplayName;
    _titleField->SetText(location.DisplayName);
    _previewImage->SetSprite(location.PreviewImg);

    // Being here wins over the lock: the current location stays unlocked even if the experience
    // falls short. Elsewhere, 300 experience against a needed 500 locks the card, and exactly 500
    // opens it.
    const bool here = currLocation == location.FileName;
    // A location without fish would meet the first cast with an empty catch table.
    const bool locked = !here && (playerExp < location.ExpToUnlock || location.IsPlaceholder());
    _activeBorder->SetActive(here);
    _lockedImg->SetActive(locked);

    // Without this, repeated calls would pile up listeners and one tap would report several picks.
    _statusBtn->Clicked.Clear();
    if (here) {
        _statusBtn->Selected();
    } else if (locked) {
        _statusBtn->Locked();
    } else {
        _statusBtn->Available();
        // Captures copies, because the delegate arrives by reference and the tap comes after Init
        // has returned.
        _statusBtn->Clicked.Add([onPickPreview, name = location.FileName] { onPickPreview(name); });
    }
}

}  // namespace UI::Mvvm::Location::Component
