/*
 * Keeps a toggle's state, checkmark and group in step. Clicks, code and the group change the state
 * through SetIsOn, which raises ValueChanged last, once the others in the group have been switched
 * off.
 */
#include "engine/ui/Toggle.h"

#include <utility>
#include <vector>

#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::Describe(TypeTable<Toggle>& type) {
    type.Base<Selectable>().Implements<IPointerClickHandler>();
    type.Field("isOn", &Toggle::_isOn);
    type.Field("checkmark", &Toggle::_checkmark);
    type.Field("group", &Toggle::_group);
}

void Toggle::OnCreate() {
    // Having the group field set does not make the toggle a member; joining does, and leaving
    // first prevents a second entry.
    SetGroup(_group);
    if (_checkmark) _checkmark->SetActive(_isOn);
}

void Toggle::SetIsOn(bool on) {
    if (std::exchange(_isOn, on) == on) return;
    if (_checkmark) _checkmark->SetActive(on);
    if (on && _group) _group->SwitchOffOthers(*this);
    ValueChanged(on);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (_group)
        std::erase_if(_group->_members, [this](const Ref<Toggle>& each) { return !each || each.Get() == this; });
    _group = std::move(group);
    if (!_group) return;
    _group->_members.emplace_back(this);
    if (_isOn) _group->SwitchOffOthers(*this);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // Holds for clicks only: code can still leave the group with no toggle on.
    const bool mustStayOn = _isOn && _group && !_group->AllowSwitchOff;
    if (Accepts(event) && !mustStayOn) SetIsOn(!_isOn);
}

}  // namespace Engine
