#pragma once

#include <string>

#include "engine/ui/Slider.h"
#include "ui/Lib/ActionComponent/ToggleAItem.h"

namespace UI::Lib::ActionComponent {

/// A row that edits one number: a title, a slider and the value in figures.
class ActionSlider : public ToggleAItem<int> {
public:
    static void Describe(TypeTable<ActionSlider>& type);

    using ToggleAItem::Set;

    /// `onChanged` hears of later changes only, and replaces any earlier callback.
    void Set(std::string text, float value, const Delegate<float>& onChanged, float min, float max);

    /// A value that is not positive is shown, and handed to the slider, as 0.
    void RefreshValueLabel(float value);

private:
    Ref<Engine::Slider> _slider;
    Ref<Engine::TextLabel> _value;
};

}  // namespace UI::Lib::ActionComponent
