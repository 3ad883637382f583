/*
 * Stores the counts above 255, which need a prefix wider than the inline PutSize writes.
 */
#include "dataformat/wire/DataTypesSize.h"

#include <cstring>
#include <string>
#include <utility>

namespace Halvor::ByteParser::DataTypes::DataTypesSize {

void detail::PutWideSize(uint8_t* at, size_t size) {
    if (!std::in_range<int32_t>(size)) throw OverflowError("A count of " + std::to_string(size) + " cannot be stored.");
    const size_t width = BytesCountForSize(size) - 1;
    at[0] = static_cast<uint8_t>(width);
    // The low bytes come first in memory: 300 becomes 2, 0x2C, 0x01.
    std::memcpy(at + 1, &size, width);
}

}  // namespace Halvor::ByteParser::DataTypes::DataTypesSize
