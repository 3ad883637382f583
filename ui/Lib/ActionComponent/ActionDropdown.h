#pragma once

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"

namespace UI::Lib::ActionComponent {

/// A row that picks one of several values. Both `value` and what the callback hears are indices of options.
class ActionDropdown : public Engine::Component {
public:
    static void Describe(TypeTable<ActionDropdown>& type);

    /// The options are the names of an enumeration's values, in ascending order.
    void Set(std::string caption, int value, const TypeInfo& enumType, const Delegate<int>& onChosen);
    void Set(std::string caption, int value, const std::vector<int>& items, const Delegate<int>& onChosen);

    const std::string& GetValueText() const { return _dropdown->CaptionLabel().Text(); }

private:
    void Set(int value, std::vector<std::string> options, const Delegate<int>& onChosen);

    Ref<Engine::TextLabel> _label;
    Ref<Engine::Dropdown> _dropdown;
};

using ActionDropdownImpl = ActionDropdown;

}  // namespace UI::Lib::ActionComponent
