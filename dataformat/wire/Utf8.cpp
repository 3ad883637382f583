#include "dataformat/wire/Utf8.h"

namespace Halvor::ByteParser::Utf8 {
namespace {

struct Sequence {
    size_t Length;
    bool IsWhole;
};

/// The character that a non-empty text starts with, or else the longest start of one.
Sequence FirstSequence(std::string_view text) {
    const auto lead = static_cast<uint8_t>(text[0]);
    if (lead < 0x80) return {1, true};
    if (lead < 0xC2 || lead > 0xF4) return {1, false};

    const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The range of the second byte rules out overlong forms, surrogates and anything above U+10FFFF.
    uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (size_t i = 1; i < length; ++i, low = 0x80, high = 0xBF) {
        if (i == text.size()) return {i, false};
        if (const auto byte = static_cast<uint8_t>(text[i]); byte < low || byte > high) return {i, false};
    }
    return {length, true};
}

}  // namespace

bool IsWellFormed(std::string_view text) {
    while (text.size() >= ShortText && AsciiPrefix(text.data()) == ShortText) text.remove_prefix(ShortText);
    while (!text.empty()) {
        const Sequence sequence = FirstSequence(text);
        if (!sequence.IsWhole) return false;
        text.remove_prefix(sequence.Length);
    }
    return true;
}

std::string Repaired(std::string_view text) {
    if (IsWellFormed(text)) return std::string(text);
    std::string repaired;
    while (!text.empty()) {
        const Sequence sequence = FirstSequence(text);
        repaired += sequence.IsWhole ? text.substr(0, sequence.Length) : "\xEF\xBF\xBD";
        text.remove_prefix(sequence.Length);
    }
    return repaired;
}

}  // namespace Halvor::ByteParser::Utf8
