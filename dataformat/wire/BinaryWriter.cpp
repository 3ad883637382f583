/*
 * Allocates and enlarges the writer's buffer, and stores the texts that the inline WriteString
 * passes on.
 */
#include "dataformat/wire/BinaryWriter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/Errors.h"

namespace Halvor::ByteParser {

BinaryWriter::BinaryWriter()
    : _buffer(std::make_unique_for_overwrite<uint8_t[]>(InitialCapacity)),
      _end(_buffer.get()),
      _limit(_end + InitialCapacity) {}

void BinaryWriter::Grow(size_t count) {
    const size_t length = Length();
    // Length plus room is the present capacity. With 10000 of 10240 bytes used, a request for
    // 20000 gives 30000, as doubling would only reach 20480.
    const size_t capacity = std::max(length + count, 2 * (length + Room()));
    auto larger = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    std::memcpy(larger.get(), _buffer.get(), length);
    _buffer = std::move(larger);
    _end = _buffer.get() + length;
    _limit = _buffer.get() + capacity;
}

void BinaryWriter::WriteAnyString(std::string_view text) {
    // Both checks precede the first write, so a refused text leaves the written bytes as they
    // were.
    if (!std::in_range<int32_t>(text.size())) throw ArgumentError("The text is too long to be stored.");
    if (!Utf8::IsWellFormed(text)) throw ArgumentError("The text is not well-formed UTF-8.");
    size_t length = text.size();
    // A length of 300 is stored as 0xAC 0x02.
    for (; length >= 0x80; length >>= 7) Write(static_cast<uint8_t>(length | 0x80));
    Write(static_cast<uint8_t>(length));
    WriteBytes(text.data(), text.size());
}

void BinaryWriter::RefuseNesting() {
    throw ArgumentError("Values nested more than " + std::to_string(Limits::Nesting) + " deep cannot be stored.");
}

}  // namespace Halvor::ByteParser
