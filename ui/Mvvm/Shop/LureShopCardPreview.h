#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "game/content/LureSO.h"
#include "ui/Lib/PickSys/PickItem.h"
#include "ui/Mvvm/Shop/UseLureBtn.h"

namespace UI::Mvvm::Shop::Component {

/// One lure for sale. Only its buttons act; being selected by a tap does not show.
class LureShopCardPreview : public Lib::PickSys::PickItem {
public:
    using Lure = std::shared_ptr<Scriptable::Element::LureSO>;

    static constexpr std::string_view RichTextColorTag = "<b><color=#A3FF83>";

    static void Describe(TypeTable<LureShopCardPreview>& type);

    Event<Lure> OnUseClick;
    Event<Lure> OnBuyClick;

    const Lure& LureData() const { return _data; }
    const std::string& LureFileName() const { return _data->FileName; }

    /// The pieces owned. Without any, the lure cannot be used.
    void SetPlayerCount(uint8_t count);
    void SetInUse(bool inUse);
    /// Whether the player has the money for a piece and room for it.
    void SetCanBuyIt(bool canBuy) { _buyBtn->SetInteractable(canBuy); }

protected:
    void OnCreate() override;

private:
    Lure _data;
    Ref<Engine::Image> _icon;
    Ref<Engine::Image> _targetFishIcon;
    Ref<Engine::TextLabel> _nameField;
    Ref<Engine::TextLabel> _catchChanceBonusField;
    Ref<Engine::TextLabel> _countField;
    Ref<Lib::CustomBtn::CaptionBtn> _buyBtn;
    Ref<UseLureBtn> _useBtn;
    Ref<Engine::SceneObject> _selectBorder;
};

}  // namespace UI::Mvvm::Shop::Component
