#pragma once

#include <atomic>
#include <cstdint>

#include "core/extensions/types/Instant.h"

/// A clock that counts whole seconds from a reference date, cutting fractions off toward zero. "Shifted" means moved
/// on by `timeShift`; ticks and days count from `Types::CalendarStart`.
namespace Halvor::Common::CustomDate {

using Types::Instant;

inline constexpr Instant StartDateTime = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);

/// Milliseconds.
inline std::atomic<int64_t> timeShift = 0;

/// Seconds from the reference to the shifted now.
int32_t Now();
double RealNow();

/// Seconds from the reference to the shifted moment.
int32_t SecondsSinceReferenceDate(Instant date);
int32_t SecondsSinceReferenceTicks(int64_t ticks);
int32_t SecondsSinceReferenceTicksNoShift(int64_t ticks);

/// Seconds from the reference to the bounds of the shifted now's day.
int32_t BeginOfDay();
int32_t BeginOfNextDay();
int32_t EndOfDay();

/// The shifted reference plus `seconds`.
Instant DateTimeFromSeconds(int32_t seconds);

/// Whole days up to the shifted date, or to the shifted now.
int32_t GetDaysCount(Instant toDate);
int32_t Days();
int32_t TotalDays();

/// The number of the week (the first begins on 1 January, the others on Mondays) or of the month, multiplied by the
/// year. Not shifted, like all that follows.
int32_t Weeks(Instant date = Types::UtcNow());
int32_t Month(Instant date = Types::UtcNow());

/// Weeks begun up to the date, or up to now.
int32_t GetWeeksCount(Instant toDate);
int32_t TotalWeeks();

/// Months begun up to the date, or up to now.
int32_t GetMonthsCount(Instant toDate);
int32_t TotalMonths();

}  // namespace Halvor::Common::CustomDate
