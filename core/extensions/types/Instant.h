#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Halvor::Types {

/// Steps of 100 nanoseconds.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// A moment in UTC.
using Instant = std::chrono::sys_time<Ticks>;

/// Midnight of 1 January of year 1, from which tick counts and day counts run.
inline constexpr Instant CalendarStart = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

inline Instant UtcNow() {
    return std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

}  // namespace Halvor::Types
