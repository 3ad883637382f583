/*
 * Breaks a label's text into lines and places its glyphs. Of has Measure parse the markup and look
 * up the advances once, in font sizes, so that they hold for any size tried. Each step then breaks
 * the same advances against the room at a smaller size, until Fits is content. Only after that are
 * lengths turned into canvas units and the pen walked along the lines, from the top one down.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// Lengths here are in font sizes.
constexpr float CapitalHeight = 0.7F;
constexpr float Unlimited = std::numeric_limits<float>::max();

// Text shrinks in steps, so that a changing text keeps to a few sizes of glyph.
constexpr int ShrinkSteps = 10;
constexpr float ShrinkPerStep = 0.05F;

// A half-open range of characters. The width ends with the last word, so spaces after it do not
// count.
struct Line {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;
};

struct Paragraphs {
    std::vector<RichText::Character> Characters;
    std::vector<float> Advances;

    /// A word that is wider than `width` overflows a line of its own.
    std::vector<Line> Break(float width) const {
        std::vector<Line> lines(1);
        float pen = 0;
        for (size_t at = 0; at < Characters.size();) {
            if (Characters[at].Code == '\n') {
                ++at;
                lines.push_back({at, at});
                pen = 0;
            } else if (Characters[at].Code <= ' ') {
                // Moves the pen but not the line's end, so a space counts only once a word follows
                // it on the line.
                pen += Advances[at++];
            } else {
                const size_t wordStart = at;
                float wordWidth = 0;
                while (at < Characters.size() && Characters[at].Code > ' ') wordWidth += Advances[at++];
                // With a width of 5, words of 3 and a space of 0.3, the second word would end at
                // 6.3 and so starts a new line. A line that has no word yet takes its first one,
                // however wide.
                if (pen + wordWidth > width && lines.back().Width > 0) {
                    lines.push_back({wordStart});
                    pen = 0;
                }
                pen += wordWidth;
                lines.back().End = at;
                lines.back().Width = pen;
            }
        }
        // A closing line break starts no further line.
        if (lines.size() > 1 && lines.back().Width == 0) lines.pop_back();
        return lines;
    }
};

Paragraphs Measure(const TextLabel& label, IFontMetrics& metrics) {
    Paragraphs text{RichText::Parse(label.Text(), label.Bold, label.GetColor()), {}};
    text.Advances.reserve(text.Characters.size());
    for (size_t at = 0; at < text.Characters.size(); ++at) {
        const RichText::Character& character = text.Characters[at];
        const char32_t next = at + 1 < text.Characters.size() ? text.Characters[at + 1].Code : 0;
        text.Advances.push_back(
            character.Code < ' ' ? 0 : metrics.Advance(character.Code, next < ' ' ? 0 : next, character.Bold));
    }
    return text;
}

/// A single line is never too high: its rectangle's height only serves to align it.
bool Fits(const std::vector<Line>& lines, Vector2 room, float lineSpacing) {
    // Three lines at a spacing of 1.2 need 1 + 2.4 = 3.4 font sizes. Break returns at least one
    // line, so the subtraction cannot wrap.
    const float height = 1 + lineSpacing * static_cast<float>(lines.size() - 1);
    return std::ranges::max(lines, {}, &Line::Width).Width <= room.x && (lines.size() == 1 || height <= room.y);
}

}  // namespace

TextLayout TextLayout::Of(const TextLabel& label, const Rect& bounds, IFontMetrics& metrics) {
    const Paragraphs text = Measure(label, metrics);
    const bool isBounded = bounds.Width() > 0;

    TextLayout layout;
    std::vector<Line> lines;
    // Step 0 is the full size and step 10 half of it, which is kept even when the text still
    // overflows.
    for (int step = 0; step <= ShrinkSteps; ++step) {
        layout.FontSize = label.FontSize * (1 - ShrinkPerStep * static_cast<float>(step));
        const Vector2 room = bounds.Size() / layout.FontSize;
        lines = text.Break(label.Wrap && isBounded ? room.x : Unlimited);
        if (!label.ShrinkToFit || !isBounded || Fits(lines, room, label.LineSpacing)) break;
    }

    const float lineHeight = label.LineSpacing * layout.FontSize;
    const Vector2 alignment = FractionOf(label.Align);
    const Vector2 aligned = bounds.At(alignment);
    const float top = aligned.y + lineHeight * static_cast<float>(lines.size()) * (1 - alignment.y);
    // At size 40 and spacing 1.2 a line is 48 high and capitals 28: the baseline lies 38 below the
    // top, which leaves 10 above and below them.
    float baseline = top - (lineHeight + CapitalHeight * layout.FontSize) / 2;  // Centres capitals in their line.
    layout.Glyphs.reserve(text.Characters.size());
    for (const Line& line : lines) {
        float pen = aligned.x - line.Width * layout.FontSize * alignment.x;
        for (size_t at = line.Begin; at < line.End; ++at) {
            // White space gives no glyph but still moves the pen.
            if (text.Characters[at].Code > ' ') layout.Glyphs.push_back({text.Characters[at], {pen, baseline}});
            pen += text.Advances[at] * layout.FontSize;
        }
        baseline -= lineHeight;
    }
    return layout;
}

}  // namespace Engine
