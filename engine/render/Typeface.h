#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/UiBitmap.h"
#include "engine/ui/IFontMetrics.h"

namespace Engine {

/// Quicksand in its two weights: it measures and rasterises glyphs.
class Typeface : public IFontMetrics {
public:
    /// Lengths are pixels.
    struct Style {
        bool Bold = false;
        int Size = 0;
        int Outline = 0;  ///< Above 0, only a stroke that reaches this far from the glyph's edge is drawn.
    };

    struct Glyph {
        UiBitmap Bitmap;      ///< White within a clear margin; empty for a glyph without ink.
        glm::ivec2 Corner{};  ///< The bottom-left one, from the pen.
    };

    /// Fails with `IoError` when the font is not installed.
    Typeface();
    ~Typeface() override;

    float Advance(char32_t code, char32_t next, bool bold) override;

    Glyph Rasterise(char32_t code, const Style& style);

private:
    struct Fonts;

    std::unique_ptr<Fonts> _fonts;
    std::unordered_map<uint64_t, float> _advances;
};

}  // namespace Engine
