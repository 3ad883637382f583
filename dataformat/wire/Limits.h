#pragma once

#include <bit>
#include <cstddef>

/// What keeps a few damaged or hostile bytes from costing unbounded memory, time or stack.
namespace Halvor::ByteParser::Limits {

/// Records and typed values within each other.
inline constexpr int Nesting = 64;

/// By how much one count may exceed the bytes that are left. Up to this, short data is padded with defaults.
inline constexpr size_t Padding = 65535;

/// The same for all the counts of one reader together, since nested collections would multiply it.
inline constexpr size_t TotalPadding = 4 * Padding;

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the bytes as they are.");

}  // namespace Halvor::ByteParser::Limits
