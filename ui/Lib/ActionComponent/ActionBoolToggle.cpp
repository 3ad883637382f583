/*
 * Binds a caption, a state and one callback to a toggle row, which can be set again for another
 * use.
 */
#include "ui/Lib/ActionComponent/ActionBoolToggle.h"

#include <utility>

namespace UI::Lib::ActionComponent {

void ActionBoolToggle::Describe(TypeTable<ActionBoolToggle>& type) {
    type.Base<Engine::Component>();
    type.Field("titleField", &ActionBoolToggle::_titleField).Required();
    type.Field("toggle", &ActionBoolToggle::_toggle).Required();
}

void ActionBoolToggle::Set(bool current, std::string caption, const Delegate<bool>& onValueChanged) {
    _titleField->SetText(std::move(caption));
    // The state goes in before the new callback is added, so that callback does not hear of it.
    _toggle->SetIsOn(current);
    _toggle->ValueChanged.Clear();
    _toggle->ValueChanged.Add(onValueChanged);
}

}  // namespace UI::Lib::ActionComponent
