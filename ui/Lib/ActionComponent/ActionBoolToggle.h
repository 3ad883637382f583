#pragma once

#include <string>

#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

namespace UI::Lib::ActionComponent {

/// A row that switches one setting on and off.
class ActionBoolToggle : public Engine::Component {
public:
    static void Describe(TypeTable<ActionBoolToggle>& type);

    /// `onValueChanged` hears of later changes only, and replaces any earlier callback.
    void Set(bool current, std::string caption, const Delegate<bool>& onValueChanged);

private:
    Ref<Engine::TextLabel> _titleField;
    Ref<Engine::Toggle> _toggle;
};

}  // namespace UI::Lib::ActionComponent
