#pragma once

#include <cstdint>

namespace Halvor::Common {

/// A set of eight flags.
enum class ByteIndex : uint8_t {
    None = 0,
    First = 1,
    Second = 2,
    Third = 4,
    Fourth = 8,
    Fifth = 16,
    Sixth = 32,
    Seventh = 64,
    Eighth = 128,
};

/// Index 0 stands for `None`, which every set contains, and 1 to 8 for the flags. Others fail with `OutOfRangeError`.
namespace ByteIndexExt {

bool ContainsIndex(ByteIndex from, int index);
ByteIndex AddIndex(ByteIndex from, int index);

}  // namespace ByteIndexExt
}  // namespace Halvor::Common
