/*
 * Covers remainders, digit splitting and the conversion of time stamps to local calendar fields.
 */
#include "core/extensions/utility/NumberExtensions.h"

#include <cmath>

#include "runtime/Errors.h"

namespace Tamsk::Extensions {

int32_t IntegerExtension::Mod(int32_t x, int32_t m) {
    if (m == 0) throw DivideByZeroError("The modulus is zero.");
    // The first remainder takes the sign of x, so m is added and the sum reduced again: -7 and 3
    // go through -1 and 2 to 2. 64 bits keep the sum from overflowing.
    return static_cast<int32_t>((int64_t{x} % m + m) % m);
}

std::array<uint8_t, 3> IntegerExtension::SeparateDigits(uint8_t n) {
    std::array<uint8_t, 3> digits{};
    const size_t count = n >= 100 ? 3 : n >= 10 ? 2 : 1;
    // Fills from the last digit backwards, as division yields the lowest digit first.
    for (size_t index = count; index-- > 0; n /= 10) digits[index] = n % 10;
    return digits;
}

std::tm DateExtension::UnixTimeStampToDateTime(double unixTimeStamp) {
    constexpr double StartOfYear1 = -62'135'596'800;
    constexpr double StartOfYear10000 = 253'402'300'800;
    const bool inCalendar = unixTimeStamp >= StartOfYear1 && unixTimeStamp < StartOfYear10000;
    // NaN fails both comparisons and so ends here too, before the cast.
    if (!inCalendar) throw OutOfRangeError("The time stamp lies outside the calendar.");

    // Rounds down before 1970 as well: -0.5 becomes -1, not 0.
    const auto seconds = static_cast<std::time_t>(std::floor(unixTimeStamp));
    std::tm local{};
    // POSIX does not oblige localtime_r to load the time zone setting itself.
    tzset();
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace Tamsk::Extensions
