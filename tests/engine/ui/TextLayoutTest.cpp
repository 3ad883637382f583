/*
 * Checks rich text parsing through Styled, which folds the parsed letters back into a short
 * string, and text layout through a font whose letters are all half as wide as the font size, so
 * that pen positions can be worked out by hand.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"

namespace Engine {
namespace {

struct HalfSquareFont : IFontMetrics {
    float Advance(char32_t, char32_t, bool) override { return 0.5F; }
};

/// Bold letters become capitals, coloured ones are followed by "*" and anything beyond ASCII is "?".
std::string Styled(std::string_view markup) {
    std::string text;
    for (const auto& [code, bold, tint] : RichText::Parse(markup, false, {})) {
        // Bold works only on lowercase letters here: b becomes B, but a bold digit would turn into
        // another character.
        text += code > 127 ? '?' : static_cast<char>(bold ? code - 'a' + 'A' : code);
        if (tint != Color{}) text += '*';
    }
    return text;
}

TEST(RichText, AppliesTagsAndKeepsWhatIsNoTag) {
    const struct {
        const char* markup;
        const char* styled;
    } cases[] = {
        {"a<b>b<b>c</b>d</b>e", "aBCDe"},
        {"a<b><color=#A3FF83>bc", "aB*C*"},
        {"<color=#FF000080>a<color=#FFFFFF>b</color>c</color>d", "a*bc*d"},
        {"</b></color>a", "a"},
        {"1<2 <i> <color=#12>x<color=#123456", "1<2 <i> <color=#12>x<color=#123456"},
        {"a\xC3\x97z\xE2\x80", "a?z?"},
    };
    for (const auto& [markup, styled] : cases) EXPECT_EQ(Styled(markup), styled);
    // A colour without alpha digits leaves the alpha of the base colour at 0.5.
    EXPECT_EQ(RichText::Parse("<color=#FF0000>a", false, {1, 1, 1, 0.5F})[0].Tint, (Color{1, 0, 0, 0.5F}));
}

TEST(TextLayout, WrapsAlignsAndShrinks) {
    // At size 20 a letter takes 10. The 12 characters of the fifth text would need 120, but the
    // room has height for one line only: size 16 makes them 96 wide and puts the last at 88. The
    // sixth cannot wrap and stops shrinking at 10, half its size, though it still overruns its
    // room.
    const struct {
        const char* text;
        Vector2 room;
        Alignment align;
        float fontSize;
        Vector2 lastPen;
    } cases[] = {
        {"ab", {100, 100}, Alignment::Center, 20, {50, 43}},
        {"ab  \n", {100, 100}, Alignment::BottomRight, 20, {90, 3}},
        {"abcd efg hij", {100, 100}, Alignment::TopLeft, 20, {20, 63}},
        {"a\n\nb", {100, 100}, Alignment::TopLeft, 20, {0, 43}},
        {"abcd efg hij", {100, 20}, Alignment::TopLeft, 16, {88, 6.4F}},
        {"abcdefghij", {10, 100}, Alignment::TopLeft, 10, {45, 91.5F}},
    };
    HalfSquareFont font;
    const auto label = New<TextLabel>();
    label->FontSize = 20;
    label->LineSpacing = 1;
    for (const auto& [text, room, align, fontSize, lastPen] : cases) {
        label->SetText(text);
        label->Align = align;
        const TextLayout layout = TextLayout::Of(*label, {{}, room}, font);
        EXPECT_FLOAT_EQ(layout.FontSize, fontSize) << text;
        EXPECT_LT(glm::distance(layout.Glyphs.back().Pen, lastPen), 0.01F) << text;
    }
}

}  // namespace
}  // namespace Engine
