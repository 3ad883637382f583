/*
 * Adds and tests numbered flags; a flag is present if adding it changes nothing.
 */
#include "core/extensions/common/ByteIndex.h"

#include <string>

#include "runtime/Errors.h"

namespace Halvor::Common::ByteIndexExt {

bool ContainsIndex(ByteIndex from, int index) {
    return AddIndex(from, index) == from;
}

ByteIndex AddIndex(ByteIndex from, int index) {
    if (index < 0 || index > 8) throw OutOfRangeError("A byte has no flag " + std::to_string(index) + ".");
    // Index 3 gives 8 >> 1 = 4, `Third`; index 0 gives 0.
    return static_cast<ByteIndex>(static_cast<unsigned>(from) | (1U << index) >> 1);
}

}  // namespace Halvor::Common::ByteIndexExt
