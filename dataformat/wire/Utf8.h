#pragma once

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

/// Copies between one and two words' worth of bytes as two words that may overlap, and tells whether all are ASCII.
template <class Word>
bool CopyEnds(const void* from, size_t count, void* to) {
    Word head;
    Word tail;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, static_cast<const char*>(from) + count - sizeof(Word), sizeof(Word));
    std::memcpy(to, &head, sizeof(Word));
    std::memcpy(static_cast<char*>(to) + count - sizeof(Word), &tail, sizeof(Word));
    return ((head | tail) & 0x8080808080808080) == 0;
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

}  // namespace Halvor::ByteParser::Utf8
