#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

#include "dataformat/wire/Limits.h"
#include "dataformat/wire/Nesting.h"
#include "dataformat/wire/Utf8.h"
#include "runtime/Errors.h"

namespace Halvor::ByteParser {

using ByteSpan = std::span<const uint8_t>;

struct EndOfStreamError : IoError {
    EndOfStreamError() : IoError("Unable to read beyond the end of the data.") {}
};

/// Reads little-endian values from bytes that must outlive it. A read that needs more than is left moves to the end
/// and fails with `EndOfStreamError`.
class BinaryReader {
public:
    explicit BinaryReader(ByteSpan bytes) : _start(bytes.data()), _at(_start), _end(_start + bytes.size()) {}

    size_t Position() const { return static_cast<size_t>(_at - _start); }
    size_t Length() const { return static_cast<size_t>(_end - _start); }
    size_t Remaining() const { return static_cast<size_t>(_end - _at); }

    /// Goes no further than the end.
    void Seek(size_t position) { _at = _start + std::min(position, Length()); }

    /// The next `count` bytes.
    const uint8_t* Take(size_t count) {
        if (count > Remaining()) RunOut();
        _at += count;
        return _at - count;
    }

    /// Copies `count` bytes, or as many as are left.
    void ReadUpTo(void* target, size_t count) {
        count = std::min(count, Remaining());
        if (count > 0) std::memcpy(target, Take(count), count);
    }

    template <class T>
        requires std::is_trivially_copyable_v<T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }

    /// Malformed UTF-8 is replaced by U+FFFD. A malformed length fails with `FormatError`.
    std::string ReadString() {
        if (Remaining() < Utf8::ShortText || *_at >= Utf8::AsciiPrefix(_at)) return ReadAnyString();
        const uint8_t* const block = _at;
        _at += 1 + *block;
        return ShortString(block);
    }

    /// Call it before making room for a stored number of elements. Fails with `FormatError` when the number lies
    /// further beyond the data than `Limits` allows.
    void ExpectElements(uint64_t count) {
        if (count > Remaining()) AllowPadding(count - Remaining());
    }

private:
    friend class Nesting<BinaryReader>;

    /// From a length and the bytes after it. Copying all that fits in a string without allocating, and dropping the
    /// surplus, is much quicker than copying the right number.
    static std::string ShortString(const uint8_t* block) {
        std::string text(reinterpret_cast<const char*>(block + 1), Utf8::ShortText - 1);
        text.erase(*block % Utf8::ShortText);
        return text;
    }

    std::string ReadAnyString();
    void AllowPadding(uint64_t missing);
    [[noreturn]] void RunOut();
    [[noreturn]] void RefuseNesting();

    const uint8_t* _start;
    const uint8_t* _at;
    const uint8_t* _end;
    size_t _paddingLeft = Limits::TotalPadding;
    int _depth = 0;
};

}  // namespace Halvor::ByteParser
