/*
 * Reads colours from hex text, converts them to and from hue, saturation and value, and blends
 * them.
 */
#include "engine/scene/Color.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

void Color::Describe(TypeTable<Color>& type) {
    type.FromText<&Color::Parse>();
    type.Field("r", &Color::R);
    type.Field("g", &Color::G);
    type.Field("b", &Color::B);
    type.Field("a", &Color::A);
}

Color Color::Parse(std::string_view text) {
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text.front() == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    if (!wellFormed) throw FormatError("'" + std::string(text) + "' is not a colour like \"#RRGGBB\".");
    const auto channel = [text](size_t at) {
        // Two hex digits give 0 to 255, so "80" is 128 and becomes about 0.502. The check above
        // lets only hex digits through to `stoi`.
        return static_cast<float>(std::stoi(std::string(text.substr(at, 2)), nullptr, 16)) / 255;
    };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1};
}

Color Color::FromHsv(Vector3 hsv) {
    const auto channel = [hsv](float offset) {
        // All channels follow one curve over six sectors of hue, shifted by their offset. Full
        // green, hue 1/3, puts red at sector 1, green at 5 and blue at 3, which gives 0, 1 and 0.
        const float sector = std::fmod(offset + hsv.x * 6, 6.0F);
        return hsv.z * (1 - hsv.y * std::clamp(std::min(sector, 4 - sector), 0.0F, 1.0F));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vector3 Color::ToHsv() const {
    const float value = std::max({R, G, B});
    const float chroma = value - std::min({R, G, B});
    // Greys have no hue, and both divisions below need a chroma above 0.
    if (chroma <= 0) return {0, 0, value};
    const float sector = value == R ? (G - B) / chroma : value == G ? 2 + (B - R) / chroma : 4 + (R - G) / chroma;
    // Adding 6 lifts negative sectors: red 1, green 0, blue 0.5 gives -0.5, then 5.5, a hue of
    // about 0.917.
    return {std::fmod(sector + 6, 6.0F) / 6, chroma / value, value};
}

Color Color::Lerp(Color from, Color to, float fraction) {
    const Vector4 mixed = from.ToVector() + (to.ToVector() - from.ToVector()) * fraction;
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

}  // namespace Engine
