#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Halvor::ByteParser::Utf8 {

bool IsWellFormed(std::string_view text);

/// `text` with U+FFFD in place of each malformed sequence.
std::string Repaired(std::string_view text);

namespace detail {

inline constexpr uint64_t TopBits = 0x8080808080808080;

/// Copies between one and two words' worth of bytes as two words that may overlap, and tells whether all are ASCII.
template <class Word>
bool CopyEnds(const void* from, size_t count, void* to) {
    Word head;
    Word tail;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, static_cast<const char*>(from) + count - sizeof(Word), sizeof(Word));
    std::memcpy(to, &head, sizeof(Word));
    std::memcpy(static_cast<char*>(to) + count - sizeof(Word), &tail, sizeof(Word));
    return ((head | tail) & TopBits) == 0;
}

}  // namespace detail

/// Nearly every stored text is a short ASCII name, which can be copied and checked without a loop or a call.
inline constexpr size_t ShortText = 16;

/// Copies up to `ShortText` bytes, and tells whether all of them are ASCII.
inline bool CopyShort(const void* from, size_t count, void* to) {
    if (count > 8) return detail::CopyEnds<uint64_t>(from, count, to);
    if (count >= 4) return detail::CopyEnds<uint32_t>(from, count, to);
    if (count >= 2) return detail::CopyEnds<uint16_t>(from, count, to);
    return count == 0 || detail::CopyEnds<uint8_t>(from, count, to);
}

/// How many of the `ShortText` bytes at `block` come before the first that is not ASCII.
inline size_t AsciiPrefix(const void* block) {
    uint64_t words[2];
    std::memcpy(words, block, ShortText);
    const uint64_t first = words[0] & detail::TopBits;
    const int bits = first != 0 ? std::countr_zero(first) : 64 + std::countr_zero(words[1] & detail::TopBits);
    return static_cast<size_t>(bits) / 8;
}

}  // namespace Halvor::ByteParser::Utf8
