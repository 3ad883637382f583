#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "dataformat/wire/BinaryReader.h"
#include "dataformat/wire/BinaryWriter.h"

/// The count prefix: a byte that gives the width (1, 2 or 4), then the count in that width.
namespace Halvor::ByteParser::DataTypes::DataTypesSize {

inline constexpr uint8_t ShortestPrefix = 2;

/// The length of a count's prefix: 2, 3 or 5.
inline size_t BytesCountForSize(size_t size) {
    return size <= UINT8_MAX ? ShortestPrefix : size <= UINT16_MAX ? 3 : 5;
}

namespace detail {

void PutWideSize(uint8_t* at, size_t size);

}  // namespace detail

/// Fills the `BytesCountForSize` bytes at `at`. Fails with `OverflowError` beyond a signed 32-bit number.
inline void PutSize(uint8_t* at, size_t size) {
    if (size > UINT8_MAX) return detail::PutWideSize(at, size);
    at[0] = 1;
    at[1] = static_cast<uint8_t>(size);
}

inline void WriteSize(BinaryWriter& writer, size_t size) {
    PutSize(writer.Extend(BytesCountForSize(size)), size);
}

/// Zero at the end of the data and after an unknown width. A four-byte count comes as stored, and may be negative.
inline int32_t ReadSize(BinaryReader& reader) {
    switch (reader.Remaining() > 0 ? reader.Read<uint8_t>() : 0) {
        case 1: return reader.Read<uint8_t>();
        case 2: return reader.Read<uint16_t>();
        case 4: return reader.Read<int32_t>();
        default: return 0;
    }
}

/// The number of elements of a list or dictionary: never negative, and never far beyond the data.
inline size_t ReadElementCount(BinaryReader& reader) {
    const auto count = static_cast<size_t>(std::max(ReadSize(reader), 0));
    reader.ExpectElements(count);
    return count;
}

}  // namespace Halvor::ByteParser::DataTypes::DataTypesSize
