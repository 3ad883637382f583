/*
 * Converts identifiers between text and their 16 stored bytes. Parse tries the digit patterns in
 * turn, then the form with separate fields, and throws when none fits. MatchDigits and ToString
 * share TextOrder and the grouped pattern, so what ToString writes is read back as the same bytes.
 */
#include "dataformat/values/Guid.h"

#include <charconv>
#include <optional>

#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace Halvor::ByteParser {
namespace {

// Which stored byte each pair of digits of the text stands for.
constexpr std::array<size_t, 16> TextOrder{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

// In a pattern, '#' stands for a pair of digits.
constexpr std::string_view Grouped = "####-##-##-##-######";
constexpr std::string_view DigitPatterns[] = {"################", Grouped, "{####-##-##-##-######}",
                                              "(####-##-##-##-######)"};

std::optional<Guid> MatchDigits(std::string_view text, std::string_view pattern) {
    Guid guid;
    // A '#' is one character for two digits, so the 16 of them add 16: the grouped pattern has 20
    // characters and needs a text of 36. The check also keeps the reads below within the text.
    if (text.size() != pattern.size() + guid.Bytes.size()) return std::nullopt;
    const char* at = text.data();
    size_t pair = 0;
    for (const char expected : pattern) {
        if (expected == '#') {
            // A pair with one valid digit, such as "4g", stops after the 4 and is refused by the
            // pointer test.
            if (std::from_chars(at, at + 2, guid.Bytes[TextOrder[pair++]], 16).ptr != at + 2) return std::nullopt;
            at += 2;
        } else if (*at++ != expected) {
            return std::nullopt;
        }
    }
    return guid;
}

std::optional<Guid> MatchFields(std::string_view text) {
    Guid guid;
    size_t filled = 0;
    // A digit of this pattern stands for a number of so many bytes.
    for (const char expected : std::string_view("{4,2,2,{1,1,1,1,1,1,1,1}}")) {
        text = NumberText::Trim(text);
        if (expected < '1' || expected > '4') {
            if (!text.starts_with(expected)) return std::nullopt;
            text.remove_prefix(1);
            continue;
        }
        if (!text.starts_with("0x") && !text.starts_with("0X")) return std::nullopt;
        uint32_t field = 0;
        const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), field, 16);
        // Low byte first: 0x1234 in a two-byte field is stored as 34 12. A remainder in `field`
        // means that the number was too wide: 0x1FF in a one-byte field leaves 1 and is refused.
        for (int byte = 0; byte < expected - '0'; ++byte, field >>= 8) guid.Bytes[filled++] = field & 0xFF;
        if (error != std::errc{} || field != 0) return std::nullopt;
        text.remove_prefix(static_cast<size_t>(end - text.data()));
    }
    return text.empty() ? std::optional(guid) : std::nullopt;
}

}  // namespace

Guid Guid::Parse(std::string_view text) {
    for (const std::string_view pattern : DigitPatterns) {
        if (const std::optional<Guid> guid = MatchDigits(NumberText::Trim(text), pattern)) return *guid;
    }
    if (const std::optional<Guid> guid = MatchFields(text)) return *guid;
    throw FormatError("'" + std::string(text) + "' is not an identifier.");
}

std::string Guid::ToString() const {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    size_t pair = 0;
    for (const char place : Grouped) {
        if (place == '#') {
            // Stored bytes that begin 78 56 34 12 start the text with "12345678".
            const uint8_t byte = Bytes[TextOrder[pair++]];
            text += {digits[byte >> 4], digits[byte & 0xF]};
        } else {
            text += place;
        }
    }
    return text;
}

}  // namespace Halvor::ByteParser
