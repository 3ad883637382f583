/*
 * Turns pointer positions and values from code into a number within the range, and shows it
 * through the anchors of the fill and handle. Presses and drags both go through OnDrag to
 * SetValue, which rounds, clamps, stores, shows and then announces the value. SetRange and
 * OnCreate end there too, so a stored value is clamped as well.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

Slider::Slider() {
    PressedScale = 1;
    PressedTint = {};
}

void Slider::Describe(TypeTable<Slider>& type) {
    type.Base<Selectable>().Implements<IDragHandler>();
    type.Field("fill", &Slider::_fill);
    type.Field("handle", &Slider::_handle);
    type.Field("min", &Slider::_min);
    type.Field("max", &Slider::_max);
    type.Field("value", &Slider::_value);
    type.Field("wholeNumbers", &Slider::_wholeNumbers);
}

void Slider::SetValue(float value) {
    if (_wholeNumbers) value = std::round(value);
    value = value > _min ? std::min(value, _max) : _min;  // This way round, NaN gives the minimum.
    const bool changed = std::exchange(_value, value) != value;
    // Runs even for an unchanged value, since a new range moves the handle all the same.
    ShowValue();
    if (changed) ValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Accepts(event)) return;
    const Ref<RectTransform> moving = _handle ? _handle : _fill;
    // The handle or fill slides along its parent; without one, along the slider itself.
    const Transform& track = moving && moving->Parent() ? *moving->Parent() : GetTransform();
    const Rect bounds = RectTransform::RectOf(track);
    const float x = track.InverseTransformPoint({event.Position, 0}).x;
    // On a track from -50 to 150 and a range of 0 to 10, an x of 0 gives 0.25 and so 2.5.
    // Positions past the ends are clamped by SetValue.
    SetValue(std::lerp(_min, _max, (x - bounds.Min.x) / bounds.Width()));
}

void Slider::ShowValue() const {
    // An empty range shows as zero instead of dividing by zero.
    const float fraction = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (_fill) _fill->SetAnchors({0, _fill->AnchorMin().y}, {fraction, _fill->AnchorMax().y});
    if (_handle) _handle->SetAnchors({fraction, _handle->AnchorMin().y}, {fraction, _handle->AnchorMax().y});
}

}  // namespace Engine
