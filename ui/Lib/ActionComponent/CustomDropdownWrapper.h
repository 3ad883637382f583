#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Dropdown.h"

namespace UI::Lib::ActionComponent {

/// Fills a dropdown from any list of values that have a text form.
class CustomDropdownWrapper : public Engine::Component {
public:
    static void Describe(TypeTable<CustomDropdownWrapper>& type) {
        type.Base<Engine::Component>();
        type.Field("dropdown", &CustomDropdownWrapper::_dropdown).Required();
    }

    /// Shown until the next choice.
    void SetCaption(std::string text) { _dropdown->CaptionLabel().SetText(std::move(text)); }

    /// `listener` hears the index of each choice, and replaces any earlier one.
    template <class T>
    void Init(const std::vector<T>& items, const Delegate<int>& listener) {
        _dropdown->ValueChanged.Clear();
        _dropdown->ValueChanged.Add(listener);
        std::vector<std::string> options;
        for (const T& item : items) options.push_back(ToText(item));
        _dropdown->SetOptions(std::move(options));
    }

private:
    Ref<Engine::Dropdown> _dropdown;
};

}  // namespace UI::Lib::ActionComponent
