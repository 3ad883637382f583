#pragma once

#include <string_view>

#include "engine/scene/Math.h"

namespace Engine {

/// Channels from 0 to 1, white by default. In data files `"#RRGGBB"`, `"#RRGGBBAA"` or `[r, g, b, a]`.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static void Describe(TypeTable<Color>& type);

    /// Reads "#RRGGBB" or "#RRGGBBAA"; fails with `FormatError`.
    static Color Parse(std::string_view text);

    /// Hue, saturation and value from 0 to 1; the result is opaque.
    static Color FromHsv(Vector3 hsv);
    Vector3 ToHsv() const;

    static Color Lerp(Color from, Color to, float fraction);

    Vector4 ToVector() const { return {R, G, B, A}; }

    bool operator==(const Color&) const = default;
};

}  // namespace Engine
