/*
 * Fills the lure panel from the saved lure and its content record, switching between a filled and
 * an empty look. Both looks write the same icon, labels and hint object, so each has to undo what
 * the other set.
 */
#include "ui/Mvvm/Hud/LureHudWidget.h"

#include <fmt/format.h>

#include "core/extensions/utility/GraphicExtension.h"

namespace UI::Mvvm::HUD::Component {

using Tamsk::Extensions::GraphicExtension::SetAlpha;

void LureHudWidget::Describe(TypeTable<LureHudWidget>& type) {
    type.Base<Engine::Component>();
    type.Field("lureIcon", &LureHudWidget::_lureIcon).Required();
    type.Field("defaultEmptyLureIcon", &LureHudWidget::_defaultEmptyLureIcon).Required();
    type.Field("lureNameField", &LureHudWidget::_lureNameField).Required();
    type.Field("luresCurrentCountField", &LureHudWidget::_luresCurrentCountField).Required();
    type.Field("emptyLureHintText", &LureHudWidget::_emptyLureHintText).Required();
}

void LureHudWidget::SetLure(const Data::Save::LureSaveData& saved, const Scriptable::Element::LureSO* lure,
                            Engine::TextLabel& hintField) {
    // Past this check the record is known to exist, so the lines below may dereference it.
    if (saved.IsEmpty() || !lure) {
        SetEmpty();
        hintField.SetEnabled(false);
        return;
    }
    // SetEmpty leaves the icon at half opacity, and a new sprite alone would not undo that.
    SetAlpha(*_lureIcon, 1);
    _lureIcon->SetSprite(lure->LureSprite);
    _lureNameField->SetText(lure->DisplayName);
    _luresCurrentCountField->SetText(fmt::format("x{0}", saved.Count));
    // With a fish named Pike and a bonus of 15 this reads "Lure in use. Pike catch chance 15%".
    hintField.SetText(fmt::format("Lure in use. {0} catch chance {1}%", lure->TargetFish.Fish->DisplayName,
                                  lure->TargetFish.CatchBonus));
    hintField.SetEnabled(true);
    _emptyLureHintText->SetActive(false);
    ToggleWidget(true);
}

void LureHudWidget::SetEmpty() {
    _lureIcon->SetSprite(_defaultEmptyLureIcon);
    SetAlpha(*_lureIcon, 0.5F);
    _lureNameField->SetText("");
    _luresCurrentCountField->SetText("");
    _emptyLureHintText->SetActive(true);
}

}  // namespace UI::Mvvm::HUD::Component
