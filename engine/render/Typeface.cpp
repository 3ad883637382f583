/*
 * Measures and draws single glyphs through SDL_ttf. `Advance` serves layout: it measures a pair of
 * characters once at a large size and keeps the result as a fraction of the font size. `Rasterise`
 * draws at the size asked for and trims the picture to its ink. It changes the size and outline of
 * its font, so measuring has separate fonts that stay as they were opened.
 */
#include "engine/render/Typeface.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include <SDL_ttf.h>

#include "runtime/Errors.h"

namespace Engine {
namespace {

// The library measures in whole pixels, so text is measured very large and then scaled.
constexpr int MeasuringSize = 1000;
// Transparent pixels kept on each side of the ink.
constexpr int ClearMargin = 2;

struct Library {
    Library() {
        if (TTF_Init() != 0) throw IoError(std::string("Text cannot be drawn: ") + TTF_GetError());
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font Open(const std::string& weight) {
    const std::string file = NUBREL_FONT_FOLDER "/Quicksand-" + weight + ".ttf";
    Font font(TTF_OpenFont(file.c_str(), MeasuringSize), &TTF_CloseFont);
    // Looked up only after a failure, to tell a missing file from an unreadable one.
    if (!font && !std::filesystem::exists(file))
        throw IoError("The font " + file + " is missing. Is fonts-quicksand installed?");
    if (!font) throw IoError("The font " + file + " cannot be read: " + TTF_GetError());
    // Hinting fits outlines to the pixels of one size, while these widths must hold for all.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// Of up to two characters between bars, which keep their overhangs out of the result.
int BarredWidth(TTF_Font* font, char32_t first, char32_t second) {
    std::array<Uint16, 5> text{'|'};
    size_t length = 1;
    for (const char32_t code : {first, second, U'|'}) {
        // A zero stands for no character and is skipped. The call takes 16-bit codes, so anything
        // above U+FFFD is measured as that replacement character.
        if (code != 0) text[length++] = static_cast<Uint16>(std::min(code, U'\uFFFD'));
    }
    int width = 0;
    TTF_SizeUNICODE(font, text.data(), &width, nullptr);
    return width;
}

}  // namespace

struct Typeface::Fonts {
    // Comes first, so that the library is ready before the fonts open and shuts down after they
    // close.
    Library Initialised;
    std::array<Font, 2> Measuring{Open("Medium"), Open("Bold")};
    std::array<Font, 2> Drawing{Open("Medium"), Open("Bold")};
};

Typeface::Typeface() : _fonts(std::make_unique<Fonts>()) {}

Typeface::~Typeface() = default;

float Typeface::Advance(char32_t code, char32_t next, bool bold) {
    if (code == 'f') next = 0;  // Glyphs are drawn one by one, so its ligatures must not be measured either.
    // Code points need 21 bits, so the code, its successor and the weight never overlap in the
    // key.
    const auto [entry, isNew] = _advances.try_emplace(uint64_t{code} << 32 | uint64_t{next} << 1 | uint64_t{bold});
    if (isNew) {
        // Only whole texts are kerned by the font's own rules, so the pair is measured as one.
        TTF_Font* font = _fonts->Measuring[bold].get();
        // The bars and the second character cancel out, leaving the first one's advance with its
        // kerning. Widths of 1500 and 800 would give 0.7 of the font size.
        entry->second = static_cast<float>(BarredWidth(font, code, next) - BarredWidth(font, 0, next)) / MeasuringSize;
    }
    return entry->second;
}

Typeface::Glyph Typeface::Rasterise(char32_t code, const Style& style) {
    TTF_Font* font = _fonts->Drawing[style.Bold].get();
    // An earlier call may have left an outline set, and the metrics are wanted without one.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, style.Size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    // Where the pen stands in the rendered picture, counted from its top left: moved right by any
    // overhang, down to the baseline, and by the outline both ways.
    const glm::ivec2 pen = glm::ivec2(std::max(0, -left), std::max(top, TTF_FontAscent(font))) + style.Outline;

    TTF_SetFontOutline(font, style.Outline);
    const UiBitmap line = UiBitmap::Take(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));

    // Start values beyond both ends, so the first inked pixel replaces them; without ink `last`
    // stays at -1.
    glm::ivec2 first = line.Size;
    glm::ivec2 last{-1};
    for (glm::ivec2 point{}; point.y < line.Size.y; ++point.y) {
        for (point.x = 0; point.x < line.Size.x; ++point.x) {
            if (line.At(point).a == 0) continue;
            first = glm::min(first, point);
            last = glm::max(last, point);
        }
    }
    if (last.x < 0) return {};
    const glm::ivec2 start = first - ClearMargin;
    const glm::ivec2 end = last + 1 + ClearMargin;
    // Rows count downwards but the corner upwards: a baseline at row 20 and an end at row 25 give
    // -5.
    return {line.Cut(start, end - start, false), {start.x - pen.x, pen.y - end.y}};
}

}  // namespace Engine
