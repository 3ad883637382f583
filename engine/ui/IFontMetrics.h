#pragma once

namespace Engine {

/// Measures glyphs for `TextLayout`. The typeface that draws them implements it, so that laying text out needs no
/// drawing.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;

    /// How far the pen moves from `code` to `next`, in font sizes and with their kerning. `next` is 0 for none.
    virtual float Advance(char32_t code, char32_t next, bool bold) = 0;
};

}  // namespace Engine
