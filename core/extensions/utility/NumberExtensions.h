#pragma once

#include <array>
#include <cstdint>
#include <ctime>

namespace Tamsk::Extensions {

namespace IntegerExtension {

/// The remainder with the sign of `m`. Fails with `DivideByZeroError`.
int32_t Mod(int32_t x, int32_t m);

/// The decimal digits from index 0, then zeros: 42 gives 4, 2, 0.
std::array<uint8_t, 3> SeparateDigits(uint8_t n);

}  // namespace IntegerExtension

namespace DateExtension {

/// Seconds since 1970 as the device's local time. Fails with `OutOfRangeError` outside the years 1 to 9999.
std::tm UnixTimeStampToDateTime(double unixTimeStamp);

}  // namespace DateExtension

}  // namespace Tamsk::Extensions
