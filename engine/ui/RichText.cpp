/*
 * Turns marked-up UTF-8 into styled characters. Parse goes through the text once, and at each
 * position tries the tags before it takes a single code point. The Take helpers shorten the view
 * they are given, so it holds what is still to be read.
 */
#include "engine/ui/RichText.h"

#include <bit>
#include <optional>

namespace Engine::RichText {
namespace {

constexpr char32_t Replacement = U'\uFFFD';

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Works on a copy, so that a tag that does not match leaves the text whole and is read as ordinary
// characters.
std::optional<Color> TakeColorTag(std::string_view& text) {
    std::string_view rest = text;
    if (!Take(rest, "<color=") || !rest.starts_with('#')) return std::nullopt;
    const size_t length = rest.find_first_not_of("0123456789abcdefABCDEF", 1);
    // The length counts the #, so 7 and 9 stand for six and eight digits. A run of digits without
    // an end gives npos, which is turned away before it can index.
    if ((length != 7 && length != 9) || rest[length] != '>') return std::nullopt;
    text = rest.substr(length + 1);
    return Color::Parse(rest.substr(0, length));
}

unsigned char TakeByte(std::string_view& text) {
    const auto byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte;
}

char32_t TakeCodePoint(std::string_view& text) {
    const unsigned char first = TakeByte(text);
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return Replacement;
    // For the bytes C3 A9 the length is 2: the mask 1F leaves 3, and 3 << 6 | 29 gives E9.
    char32_t code = first & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence stays in the text and starts the next character.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return Replacement;
        code = code << 6 | (TakeByte(text) & 0x3FU);
    }
    return code;
}

}  // namespace

std::vector<Character> Parse(std::string_view text, bool bold, Color color) {
    std::vector<Character> characters;
    characters.reserve(text.size());
    std::vector<Color> colors{color};
    int openBoldTags = 0;
    while (!text.empty()) {
        if (Take(text, "<b>")) {
            ++openBoldTags;
        } else if (Take(text, "</b>")) {
            if (openBoldTags > 0) --openBoldTags;
        } else if (const std::optional<Color> tagged = TakeColorTag(text)) {
            colors.push_back({tagged->R, tagged->G, tagged->B, tagged->A * color.A});
        } else if (Take(text, "</color>")) {
            // The label's own colour at the bottom is never popped, so back() stays valid.
            if (colors.size() > 1) colors.pop_back();
        } else {
            characters.push_back({TakeCodePoint(text), bold || openBoldTags > 0, colors.back()});
        }
    }
    return characters;
}

}  // namespace Engine::RichText
