/*
 * Binds a number to a slider and keeps a text label in step with it, to three decimals.
 */
#include "ui/Lib/ActionComponent/ActionSlider.h"

#include <utility>

#include <fmt/core.h>

namespace UI::Lib::ActionComponent {

void ActionSlider::Describe(TypeTable<ActionSlider>& type) {
    type.Base<ToggleAItem>();
    type.Field("slider", &ActionSlider::_slider).Required();
    type.Field("value", &ActionSlider::_value).Required();
}

void ActionSlider::Set(std::string text, float value, const Delegate<float>& onChanged, float min, float max) {
    _slider->SetRange(min, max);
    _slider->SetValue(value);
    _slider->ValueChanged.Clear();
    _slider->ValueChanged.Add(onChanged);
    _slider->ValueChanged.Add(Bind<&ActionSlider::RefreshValueLabel>(this));
    SetCaption(std::move(text));
    // The label's own handler was added after the value was set, so the first text has to be
    // written here.
    RefreshValueLabel(value);
}

void ActionSlider::RefreshValueLabel(float value) {
    // For example 0.12345 reads 0.123, while -0.5 moves the slider to 0 and reads 0.000.
    if (value <= 0) {
        value = 0;
        _slider->SetValue(value);
    }
    _value->SetText(fmt::format("{:.3f}", value));
}

}  // namespace UI::Lib::ActionComponent
