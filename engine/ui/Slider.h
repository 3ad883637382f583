#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "runtime/Event.h"

namespace Engine {

/// A number in a range, growing from left to right. It stretches its fill and moves its handle across their parents.
class Slider : public Selectable, public virtual IDragHandler {
public:
    Slider();

    static void Describe(TypeTable<Slider>& type);

    /// Raised whenever the value changes, by the pointer or by code.
    Event<float> ValueChanged;

    float Value() const { return _value; }
    /// Clamped to the range, and rounded on a slider of whole numbers.
    void SetValue(float value);

    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override { SetValue(_value); }

private:
    void ShowValue() const;

    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

}  // namespace Engine
