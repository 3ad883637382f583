/*
 * Holds the reader's slower and failing paths, which the inline methods in the header turn to when
 * a text is not short ASCII, a count exceeds the bytes left or the data runs out.
 */
#include "dataformat/wire/BinaryReader.h"

#include <utility>

namespace Halvor::ByteParser {

std::string BinaryReader::ReadAnyString() {
    constexpr int mostLengthBytes = 5;
    uint64_t length = 0;
    uint8_t byte = 0x80;
    for (int i = 0; i < mostLengthBytes && byte >= 0x80; ++i) {
        byte = Read<uint8_t>();
        // Groups come lowest first: 0xAC 0x02 gives 0x2C + (2 << 7) = 300.
        length |= uint64_t{byte & 0x7FU} << (7 * i);
    }
    if (byte >= 0x80 || !std::in_range<int32_t>(length)) throw FormatError("The length of a text is malformed.");
    return Utf8::Repaired({reinterpret_cast<const char*>(Take(length)), length});
}

void BinaryReader::AllowPadding(uint64_t missing) {
    if (missing > std::min(Limits::Padding, _paddingLeft)) {
        throw FormatError("A count exceeds the data by " + std::to_string(missing) + ".");
    }
    _paddingLeft -= missing;
}

void BinaryReader::RunOut() {
    // At the end, a caller that catches the error cannot go on reading from the middle of a value.
    _at = _end;
    throw EndOfStreamError();
}

void BinaryReader::RefuseNesting() {
    // No writer made these bytes, and the enclosing values would only run into them again and again.
    _at = _end;
    throw FormatError("Values are nested more than " + std::to_string(Limits::Nesting) + " deep.");
}

}  // namespace Halvor::ByteParser
