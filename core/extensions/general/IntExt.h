#pragma once

#include <cstdint>
#include <string>

#include "core/extensions/types/Instant.h"

/// Spans of time and Roman numerals. All arithmetic wraps at 32 bits.
namespace Halvor::Extensions::IntExt {

inline constexpr int32_t SecondsInHour = 3600;
inline constexpr int32_t SecondsInDay = 86400;

namespace detail {

constexpr int32_t Times(int32_t value, int64_t factor) {
    return static_cast<int32_t>(value * factor);
}

}  // namespace detail

constexpr int32_t MinutesInSeconds(int32_t value) {
    return detail::Times(value, 60);
}
constexpr int32_t HoursInSeconds(int32_t value) {
    return detail::Times(value, SecondsInHour);
}
constexpr int32_t DaysInSeconds(int32_t value) {
    return detail::Times(value, SecondsInDay);
}
constexpr int32_t WeeksInSeconds(int32_t value) {
    return detail::Times(value, DaysInSeconds(7));
}
constexpr int32_t MonthsInSeconds(int32_t value) {
    return detail::Times(value, DaysInSeconds(31));
}
/// Years of 365 days, leap days not counted.
constexpr int32_t YearsInSeconds(int32_t value) {
    return detail::Times(value, DaysInSeconds(365));
}
constexpr int32_t SecondsToHour(int32_t value) {
    return value / SecondsInHour;
}

/// These five give milliseconds.
constexpr int32_t MillisecondsInSecond(int32_t value) {
    return detail::Times(value, 1000);
}
constexpr int32_t Minutes(int32_t value) {
    return MillisecondsInSecond(MinutesInSeconds(value));
}
constexpr int32_t Hours(int32_t value) {
    return MillisecondsInSecond(HoursInSeconds(value));
}
constexpr int32_t Days(int32_t value) {
    return MillisecondsInSecond(DaysInSeconds(value));
}
constexpr int32_t Weeks(int32_t value) {
    return MillisecondsInSecond(WeeksInSeconds(value));
}

/// `value` seconds before `CustomDate::Now`.
int32_t Ago(int32_t value);

/// `value` milliseconds before now.
Types::Instant TimeUtcAgo(int32_t value);

/// Empty outside 1 to 3999.
std::string ToRoman(int32_t number);

}  // namespace Halvor::Extensions::IntExt
