#pragma once

#include <vector>

#include "engine/ui/IFontMetrics.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLabel.h"

namespace Engine {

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
