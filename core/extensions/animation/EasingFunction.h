#pragma once

#include <cstdint>

#include "runtime/TypeTable.h"

namespace Extension::EasingFunction {

// clang-format off
enum class Ease : int32_t {
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    Linear, Spring,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
};
// clang-format on

void DescribeType(TypeTable<Ease>& type);

/// Runs from `start` to `end` as `value` runs from 0 to 1. Only `Linear` and `Spring` clamp the value.
using Curve = float(float start, float end, float value);
using Function = Curve*;

Curve EaseInQuad, EaseOutQuad, EaseInOutQuad;
Curve EaseInCubic, EaseOutCubic, EaseInOutCubic;
Curve EaseInQuart, EaseOutQuart, EaseInOutQuart;
Curve EaseInQuint, EaseOutQuint, EaseInOutQuint;
Curve EaseInSine, EaseOutSine, EaseInOutSine;
Curve EaseInExpo, EaseOutExpo, EaseInOutExpo;
Curve EaseInCirc, EaseOutCirc, EaseInOutCirc;
Curve Linear, Spring;
Curve EaseInBounce, EaseOutBounce, EaseInOutBounce;
Curve EaseInBack, EaseOutBack, EaseInOutBack;
Curve EaseInElastic, EaseOutElastic, EaseInOutElastic;

/// Null for a number that is none of the values.
Function GetEasingFunction(Ease easingFunction);

}  // namespace Extension::EasingFunction
