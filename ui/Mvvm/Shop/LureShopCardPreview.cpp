/*
 * Fills a card from its lure once, on creation, and leaves the parts that change to later calls:
 * the count, the mark of use and whether a piece can be bought. The card decides nothing itself.
 * Its two buttons pass the lure on through `OnUseClick` and `OnBuyClick`, and the owner reacts and
 * sets the new state.
 */
#include "ui/Mvvm/Shop/LureShopCardPreview.h"

namespace UI::Mvvm::Shop::Component {

void LureShopCardPreview::Describe(TypeTable<LureShopCardPreview>& type) {
    type.Base<PickItem>();
    type.Field("data", &LureShopCardPreview::_data).Required();
    type.Field("icon", &LureShopCardPreview::_icon).Required();
    type.Field("targetFishIcon", &LureShopCardPreview::_targetFishIcon).Required();
    type.Field("nameField", &LureShopCardPreview::_nameField).Required();
    type.Field("catchChanceBonusField", &LureShopCardPreview::_catchChanceBonusField).Required();
    type.Field("countField", &LureShopCardPreview::_countField).Required();
    type.Field("buyBtn", &LureShopCardPreview::_buyBtn).Required();
    type.Field("useBtn", &LureShopCardPreview::_useBtn).Required();
    type.Field("selectBorder", &LureShopCardPreview::_selectBorder).Required();
}

void LureShopCardPreview::OnCreate() {
    GetSceneObject().Name = _data->DisplayName;
    _nameField->SetText(_data->DisplayName);
    _icon->SetSprite(_data->LureSprite);
    _targetFishIcon->SetSprite(_data->TargetFish.Fish->FishSprite);
    // The colour tag comes before the number, so the label stays plain and the value stands out: a
    // bonus of 15 reads "15% " in colour.
    _catchChanceBonusField->SetText("Catch chance: " + std::string(RichTextColorTag) +
                                    ToText(_data->TargetFish.CatchBonus) + "% ");

    _useBtn->Clicked.Add(Bind(this, [this] { OnUseClick(_data); }));
    // Starts the button as not in use, with its caption and check mark in step, until `SetInUse`
    // is called.
    _useBtn->SetUsesLure(false);
    _buyBtn->Clicked.Add(Bind(this, [this] { OnBuyClick(_data); }));
    _buyBtn->SetCaption("buy 1 for " + ToText(_data->CostPerPiece));
}

void LureShopCardPreview::SetPlayerCount(uint8_t count) {
    _countField->SetText(ToText(count));
    _useBtn->SetInteractable(count > 0);
}

void LureShopCardPreview::SetInUse(bool inUse) {
    _selectBorder->SetActive(inUse);
    _useBtn->SetUsesLure(inUse);
}

}  // namespace UI::Mvvm::Shop::Component
