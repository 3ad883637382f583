/*
 * Changes a graphic by handing it a whole new colour, and writes colours as hex text.
 */
#include "core/extensions/utility/GraphicExtension.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/Random.h"

namespace Tamsk::Extensions::GraphicExtension {

void SetAlpha(Engine::Graphic& graphic, float alpha) {
    Engine::Color color = graphic.GetColor();
    color.A = alpha;
    graphic.SetColor(color);
}

void RandomColor(Engine::Graphic& graphic, Engine::Vector2 range) {
    const auto draw = [range] { return Engine::Random::Range(range.x, range.y); };
    // Braces evaluate from left to right, so the three draws go to red, green and blue in that
    // order.
    graphic.SetColor({draw(), draw(), draw(), 1});
}

void Brightness(Engine::Graphic& graphic, float v) {
    const Engine::Vector3 hsv = graphic.GetColor().ToHsv();
    graphic.SetColor(Engine::Color::FromHsv({hsv.x, hsv.y, v}));
}

std::string ToRGBHex(Engine::Color c) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string hex = "#";
    for (const float channel : {c.R, c.G, c.B}) {
        // A NaN channel fails the comparison and becomes 0, which keeps the digit index in range.
        // The fraction is cut, not rounded: 0.5 gives 127.5, then 127, which prints as "7F".
        const auto byte = static_cast<size_t>(channel > 0 ? std::min(channel, 1.0F) * 255 : 0);
        hex += {Digits[byte / 16], Digits[byte % 16]};
    }
    return hex;
}

}  // namespace Tamsk::Extensions::GraphicExtension
