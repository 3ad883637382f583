/*
 * Computes eased values between a start and an end. Most curves pass a shape, a function of
 * progress that leads from 0 to 1, to `In`, `Out` or `InOut`, which play it forwards, mirrored or
 * half of each and scale the result to the range; `Linear` and `Spring` work theirs out directly.
 * The table ties each curve to its name and its `Ease` number, and both the type description and
 * the lookup read it. Nothing here keeps state between calls.
 */
#include "core/extensions/animation/EasingFunction.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace Extension::EasingFunction {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Makes `PullBack` dip about a tenth of the distance below its start.
constexpr float Overshoot = 1.70158F;
// The length of one swing in units of progress, so a little over three fit into a tween.
constexpr float ElasticPeriod = 0.3F;

/// How a family of curves sets off from 0 towards 1. Its other two members are mirror images of that.
using Shape = float(float v);

// The product starts at `v` itself, so the loop multiplies one time fewer than the exponent:
// `Power<3>(0.5)` is 0.5 * 0.5 * 0.5 = 0.125.
template <int Exponent>
float Power(float v) {
    float power = v;
    for (int i = 1; i < Exponent; ++i) power *= v;
    return power;
}

float Sine(float v) {
    return 1 - std::cos(v * Pi / 2);
}

// Doubles with each tenth of progress. It reaches 1 exactly, but sets off from 2^-10, about 0.001.
float Expo(float v) {
    return std::exp2(10 * (v - 1));
}

// A tween's last step may pass beyond the circle.
float Circ(float v) {
    // Beyond 1 the root would be of a negative number and give NaN; at 1.1 the difference is
    // -0.21, so 0 is used and the shape stays at 1.
    return 1 - std::sqrt(std::max(1 - v * v, 0.0F));
}

float Bounce(float v) {
    constexpr float Span = 2.75F;
    // The bounces are laid out from the landing backwards, so time runs against progress and the
    // small ones come first.
    const float time = 1 - v;
    const auto arc = [time](float middle, float height) {
        // As 7.5625 is 2.75 squared, the bracket equals (2.75 * time - middle)^2 + height. It is 1
        // wherever two arcs meet, so they join at 0 without a jump. For `v` = 0.5, 2.75 * time is
        // 1.375, the second arc applies, and the result is 1 - (0.015625 + 0.75) = 0.234375.
        return 1 - (7.5625F * Power<2>(time - middle / Span) + height);
    };
    if (time < 1 / Span) return arc(0, 0);
    if (time < 2 / Span) return arc(1.5F, 0.75F);
    if (time < 2.5 / Span) return arc(2.25F, 0.9375F);
    return arc(2.625F, 0.984375F);
}

// Negative until `v` passes amount / (amount + 1), then climbs to 1. With `Overshoot` that point
// is about 0.63, and at 0.5 the result is about -0.088.
float PullBack(float v, float amount) {
    return v * v * ((amount + 1) * v - amount);
}

float Back(float v) {
    return PullBack(v, Overshoot);
}

// For `InOut`, which halves the shape. The larger amount dips to about -0.2, so the halved curve
// still goes a tenth below its start, as `Back` does by itself.
float FarBack(float v) {
    return PullBack(v, Overshoot * 1.525F);
}

float Elastic(float v) {
    // The formula gives about -0.0005 at 0, so the ends are returned as they are to start and
    // finish exactly.
    if (v == 0 || v == 1) return v;
    // The quarter period puts the sine at -1 when `v` is 1, so the last swing peaks at the target
    // while `Expo` makes the swings grow towards it.
    return -Expo(v) * std::sin((v - 1 - ElasticPeriod / 4) * 2 * Pi / ElasticPeriod);
}

// From 10 to 20 at 0.5, `Power<2>` gives 10 * 0.25 + 10 = 12.5.
float In(Shape shape, float start, float end, float value) {
    return (end - start) * shape(value) + start;
}

// Reads the shape from its far end and turns it over, so a slow start becomes a slow finish: 10 to
// 20 at 0.5 with `Power<2>` gives 17.5.
float Out(Shape shape, float start, float end, float value) {
    return (end - start) * (1 - shape(1 - value)) + start;
}

// Each half covers half the distance at double speed, and both give the midpoint at 0.5. From 10
// to 20 at 0.75 with `Power<2>`, `twice` is 1.5 and the result is 5 * (2 - 0.25) + 10 = 18.75.
float InOut(Shape shape, float start, float end, float value) {
    const float twice = 2 * value;
    return (end - start) / 2 * (twice < 1 ? shape(twice) : 2 - shape(2 - twice)) + start;
}

/// In the order of `Ease`.
constexpr struct {
    const char* Name;
    Function Evaluate;
} Curves[] = {
    {"EaseInQuad", EaseInQuad},
    {"EaseOutQuad", EaseOutQuad},
    {"EaseInOutQuad", EaseInOutQuad},
    {"EaseInCubic", EaseInCubic},
    {"EaseOutCubic", EaseOutCubic},
    {"EaseInOutCubic", EaseInOutCubic},
    {"EaseInQuart", EaseInQuart},
    {"EaseOutQuart", EaseOutQuart},
    {"EaseInOutQuart", EaseInOutQuart},
    {"EaseInQuint", EaseInQuint},
    {"EaseOutQuint", EaseOutQuint},
    {"EaseInOutQuint", EaseInOutQuint},
    {"EaseInSine", EaseInSine},
    {"EaseOutSine", EaseOutSine},
    {"EaseInOutSine", EaseInOutSine},
    {"EaseInExpo", EaseInExpo},
    {"EaseOutExpo", EaseOutExpo},
    {"EaseInOutExpo", EaseInOutExpo},
    {"EaseInCirc", EaseInCirc},
    {"EaseOutCirc", EaseOutCirc},
    {"EaseInOutCirc", EaseInOutCirc},
    {"Linear", Linear},
    {"Spring", Spring},
    {"EaseInBounce", EaseInBounce},
    {"EaseOutBounce", EaseOutBounce},
    {"EaseInOutBounce", EaseInOutBounce},
    {"EaseInBack", EaseInBack},
    {"EaseOutBack", EaseOutBack},
    {"EaseInOutBack", EaseInOutBack},
    {"EaseInElastic", EaseInElastic},
    {"EaseOutElastic", EaseOutElastic},
    {"EaseInOutElastic", EaseInOutElastic},
};

}  // namespace

void DescribeType(TypeTable<Ease>& type) {
    // The row index becomes the enum number, so a row out of place would give a value the wrong
    // name as well as the wrong curve.
    for (size_t i = 0; i < std::size(Curves); ++i) type.Values({{Curves[i].Name, static_cast<Ease>(i)}});
}

Function GetEasingFunction(Ease easingFunction) {
    // A negative number turns into a huge index, so the one comparison below rejects it too.
    const auto index = static_cast<size_t>(easingFunction);
    return index < std::size(Curves) ? Curves[index].Evaluate : nullptr;
}

float Linear(float start, float end, float value) {
    return start + (end - start) * std::clamp(value, 0.0F, 1.0F);
}

float Spring(float start, float end, float value) {
    // Above 1 the power below would have a negative base with a fractional exponent and give NaN.
    const float x = std::clamp(value, 0.0F, 1.0F);
    // The swings quicken as `x` grows, while the power damps them to 0 at the end, so the curve
    // lands exactly on `end`. Halfway it is already past it, at about 1.05 of the distance.
    const float swing = std::sin(x * Pi * (0.2F + 2.5F * Power<3>(x))) * std::pow(1 - x, 2.2F);
    return start + (end - start) * ((swing + x) * (1 + 1.2F * (1 - x)));
}

// clang-format off
float EaseInQuad(float start, float end, float value) { return In(Power<2>, start, end, value); }
float EaseOutQuad(float start, float end, float value) { return Out(Power<2>, start, end, value); }
float EaseInOutQuad(float start, float end, float value) { return InOut(Power<2>, start, end, value); }
float EaseInCubic(float start, float end, float value) { return In(Power<3>, start, end, value); }
float EaseOutCubic(float start, float end, float value) { return Out(Power<3>, start, end, value); }
float EaseInOutCubic(float start, float end, float value) { return InOut(Power<3>, start, end, value); }
float EaseInQuart(float start, float end, float value) { return In(Power<4>, start, end, value); }
float EaseOutQuart(float start, float end, float value) { return Out(Power<4>, start, end, value); }
float EaseInOutQuart(float start, float end, float value) { return InOut(Power<4>, start, end, value); }
float EaseInQuint(float start, float end, float value) { return In(Power<5>, start, end, value); }
float EaseOutQuint(float start, float end, float value) { return Out(Power<5>, start, end, value); }
float EaseInOutQuint(float start, float end, float value) { return InOut(Power<5>, start, end, value); }
float EaseInSine(float start, float end, float value) { return In(Sine, start, end, value); }
float EaseOutSine(float start, float end, float value) { return Out(Sine, start, end, value); }
float EaseInOutSine(float start, float end, float value) { return InOut(Sine, start, end, value); }
float EaseInExpo(float start, float end, float value) { return In(Expo, start, end, value); }
float EaseOutExpo(float start, float end, float value) { return Out(Expo, start, end, value); }
float EaseInOutExpo(float start, float end, float value) { return InOut(Expo, start, end, value); }
float EaseInCirc(float start, float end, float value) { return In(Circ, start, end, value); }
float EaseOutCirc(float start, float end, float value) { return Out(Circ, start, end, value); }
float EaseInOutCirc(float start, float end, float value) { return InOut(Circ, start, end, value); }
float EaseInBounce(float start, float end, float value) { return In(Bounce, start, end, value); }
float EaseOutBounce(float start, float end, float value) { return Out(Bounce, start, end, value); }
float EaseInOutBounce(float start, float end, float value) { return InOut(Bounce, start, end, value); }
float EaseInBack(float start, float end, float value) { return In(Back, start, end, value); }
float EaseOutBack(float start, float end, float value) { return Out(Back, start, end, value); }
float EaseInOutBack(float start, float end, float value) { return InOut(FarBack, start, end, value); }
float EaseInElastic(float start, float end, float value) { return In(Elastic, start, end, value); }
float EaseOutElastic(float start, float end, float value) { return Out(Elastic, start, end, value); }
float EaseInOutElastic(float start, float end, float value) { return InOut(Elastic, start, end, value); }
// clang-format on

}  // namespace Extension::EasingFunction
