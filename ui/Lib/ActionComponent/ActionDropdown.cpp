/*
 * Turns an enumeration or a list of numbers into option texts and hands them to one shared private
 * Set, which fills the dropdown and swaps the callback.
 */
#include "ui/Lib/ActionComponent/ActionDropdown.h"

#include <utility>

#include "core/extensions/general/EnumExt.h"

namespace UI::Lib::ActionComponent {

void ActionDropdown::Describe(TypeTable<ActionDropdown>& type) {
    type.Base<Engine::Component>();
    type.Field("label", &ActionDropdown::_label).Required();
    type.Field("dropdown", &ActionDropdown::_dropdown).Required();
}

void ActionDropdown::Set(std::string caption, int value, const TypeInfo& enumType, const Delegate<int>& onChosen) {
    _label->SetText(std::move(caption));
    std::vector<std::string> options;
    for (const AnyValue& each : Halvor::Extensions::EnumExt::Elements(enumType)) options.push_back(each.ToString());
    Set(value, std::move(options), onChosen);
}

// The value is a position and not a number from the list: with items 30, 60 and 120, a value of 1
// selects 60.
void ActionDropdown::Set(std::string caption, int value, const std::vector<int>& items, const Delegate<int>& onChosen) {
    _label->SetText(std::move(caption));
    std::vector<std::string> options;
    options.reserve(items.size());
    for (const int item : items) options.push_back(ToText(item));
    Set(value, std::move(options), onChosen);
}

void ActionDropdown::Set(int value, std::vector<std::string> options, const Delegate<int>& onChosen) {
    _dropdown->SetOptions(std::move(options));
    // The options come first because the value is an index into them, and the callback last so
    // that it does not hear of this setup.
    _dropdown->SetValue(value);
    _dropdown->ValueChanged.Clear();
    _dropdown->ValueChanged.Add(onChosen);
}

}  // namespace UI::Lib::ActionComponent
