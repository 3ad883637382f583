#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/content/FishingLocationSO.h"
#include "ui/Mvvm/Location/LocationStatusBtn.h"

namespace UI::Mvvm::Location::Component {

/// One location in the picker.
class LocationPreviewCard : public Engine::Component {
public:
    static void Describe(TypeTable<LocationPreviewCard>& type);

    /// Marks the card as here, locked or open. An open card's button gives `onPickPreview` the location's file name.
    void Init(const std::string& currLocation, uint32_t playerExp, const Delegate<std::string>& onPickPreview);

protected:
    void OnDisable() override { _statusBtn->Clicked.Clear(); }

private:
    Ref<Engine::TextLabel> _titleField;
    Ref<Engine::Image> _previewImage;
    Ref<Engine::SceneObject> _activeBorder;
    Ref<Engine::SceneObject> _lockedImg;
    Ref<LocationStatusBtn> _statusBtn;
    std::shared_ptr<Scriptable::Element::FishingLocationSO> _fishingLocation;
};

}  // namespace UI::Mvvm::Location::Component
