#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "dataformat/wire/Nesting.h"
#include "dataformat/wire/Utf8.h"

namespace Halvor::ByteParser {

using Bytes = std::vector<uint8_t>;

/// Appends little-endian values to a buffer that grows as needed.
class BinaryWriter {
public:
    static constexpr size_t InitialCapacity = 10240;

    BinaryWriter();

    size_t Length() const { return static_cast<size_t>(_end - _buffer.get()); }

    /// Everything written so far. Valid until the next write.
    std::span<uint8_t> Written() { return {_buffer.get(), _end}; }

    Bytes ToArray() const { return {_buffer.get(), _end}; }
    void WriteTo(BinaryWriter& other) const { other.WriteBytes(_buffer.get(), Length()); }

    /// Drops all but the first `length` bytes, which must have been written. The buffer keeps its size.
    void Truncate(size_t length) { _end = _buffer.get() + length; }
    void Flush() { Truncate(0); }

    /// Appends `count` bytes for the caller to fill. Valid until the next write.
    uint8_t* Extend(size_t count) {
        if (count > Room()) Grow(count);
        _end += count;
        return _end - count;
    }

    void WriteBytes(const void* bytes, size_t count) {
        if (count > 0) std::memcpy(Extend(count), bytes, count);
    }

    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Write(T value) {
        std::memcpy(Extend(sizeof value), &value, sizeof value);
    }

    /// The length in groups of seven bits, then the bytes. Fails with `ArgumentError` unless they are UTF-8.
    void WriteString(std::string_view text) {
        uint8_t* const at = _end;
        if (text.size() <= Utf8::ShortText && text.size() < Room() &&
            Utf8::CopyShort(text.data(), text.size(), at + 1)) {
            *at = static_cast<uint8_t>(text.size());
            _end = at + 1 + text.size();
        } else {
            WriteAnyString(text);
        }
    }

private:
    friend class Nesting<BinaryWriter>;

    size_t Room() const { return static_cast<size_t>(_limit - _end); }
    void Grow(size_t count);
    void WriteAnyString(std::string_view text);
    [[noreturn]] static void RefuseNesting();

    std::unique_ptr<uint8_t[]> _buffer;
    uint8_t* _end;
    uint8_t* _limit;
    int _depth = 0;
};

}  // namespace Halvor::ByteParser
