#pragma once

#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLabel.h"

namespace Engine {

class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;

    /// How far the pen moves from `code` to `next`, in font sizes and with their kerning. `next` is 0 for none.
    virtual float Advance(char32_t code, char32_t next, bool bold) = 0;
};

/// A label's text broken into lines and placed in its rectangle.
struct TextLayout {
    struct Glyph {
        RichText::Character Character;
        Vector2 Pen{};  ///< Where it starts on the baseline.
    };

    static TextLayout Of(const TextLabel& label, const Rect& bounds, IFontMetrics& metrics);

    float FontSize = 0;         ///< After any shrinking.
    std::vector<Glyph> Glyphs;  ///< Without the white space.
};

}  // namespace Engine
