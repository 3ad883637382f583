/*
 * Supplies the process-wide pool of writers and the slice of bytes that a read from an offset
 * starts with.
 */
#include "dataformat/wire/BinaryStreamHelper.h"

#include <string>

namespace Halvor::ByteParser::Pools {

ObjectPool<BinaryWriter>& BinaryWriterStreamPool() {
    // Never destroyed, so that a save at exit still finds it.
    static auto* const pool = new ObjectPool<BinaryWriter>([] { return std::make_unique<BinaryWriter>(); },
                                                           [](BinaryWriter& writer) { writer.Flush(); });
    return *pool;
}

ByteSpan BinaryStreamHelper::From(ByteSpan bytes, int64_t offset) {
    // An offset equal to the size passes and gives an empty span. The sign is tested before the
    // cast.
    if (offset < 0 || std::cmp_greater(offset, bytes.size())) {
        throw OutOfRangeError("The offset " + std::to_string(offset) + " lies outside the bytes.");
    }
    return bytes.subspan(static_cast<size_t>(offset));
}

}  // namespace Halvor::ByteParser::Pools
