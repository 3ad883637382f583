/*
 * Swaps one image between two sprites as the pick system moves its selection. The tab keeps no
 * selected flag of its own; the sprite simply follows the last call. Registration calls
 * `Deselect`, so a tab starts with its idle sprite.
 */
#pragma once

#include <memory>

#include "engine/ui/Image.h"
#include "ui/Lib/PickSys/PickItem.h"

namespace UI::Mvvm::Config::RuntimeDesign {

/// A tab that shows by its picture whether it is the chosen one.
class SettingsTab : public Lib::PickSys::PickItem {
public:
    static void Describe(TypeTable<SettingsTab>& type) {
        type.Base<PickItem>();
        // Both state changes use the image without a null test, so it has to be set in the
        // template.
        type.Field("face", &SettingsTab::_face).Required();
        type.Field("selectedSprite", &SettingsTab::_selectedSprite).Required();
        type.Field("idleSprite", &SettingsTab::_idleSprite).Required();
    }

    void Select() override { _face->SetSprite(_selectedSprite); }
    void Deselect() override { _face->SetSprite(_idleSprite); }

private:
    Ref<Engine::Image> _face;
    std::shared_ptr<Engine::Sprite> _selectedSprite;
    std::shared_ptr<Engine::Sprite> _idleSprite;
};

}  // namespace UI::Mvvm::Config::RuntimeDesign
