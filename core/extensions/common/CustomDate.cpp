/*
 * Converts moments to counts of seconds, days, weeks and months. Shifted results add `timeShift`
 * before anything is rounded, and read it anew at each call, so changing it moves later results at
 * once. The functions for the present pass `UtcNow` through the same steps as those for a given
 * date.
 */
#include "core/extensions/common/CustomDate.h"

namespace Halvor::Common::CustomDate {
namespace {

using namespace std::chrono;
using Types::CalendarStart;
using Types::UtcNow;

Instant Shifted(Instant date) {
    return date + milliseconds(timeShift.load());
}

int32_t SecondsTo(Instant date) {
    // The result fits for about 68 years either side of the reference.
    return static_cast<int32_t>(duration_cast<seconds>(date - StartDateTime).count());
}

year_month_day DateOf(Instant date) {
    return floor<days>(date);
}

int32_t MonthNumber(year_month_day date) {
    return static_cast<int32_t>(static_cast<unsigned>(date.month()));
}

}  // namespace

int32_t Now() {
    return SecondsSinceReferenceDate(UtcNow());
}
double RealNow() {
    return duration<double>(Shifted(UtcNow()) - StartDateTime).count();
}

int32_t SecondsSinceReferenceDate(Instant date) {
    return SecondsTo(Shifted(date));
}
int32_t SecondsSinceReferenceTicks(int64_t ticks) {
    return SecondsSinceReferenceDate(CalendarStart + Types::Ticks(ticks));
}
int32_t SecondsSinceReferenceTicksNoShift(int64_t ticks) {
    return SecondsTo(CalendarStart + Types::Ticks(ticks));
}

int32_t BeginOfDay() {
    // The shift comes before the rounding, so the day changes at the shifted clock's midnight.
    return SecondsTo(floor<days>(Shifted(UtcNow())));
}
int32_t BeginOfNextDay() {
    return SecondsTo(floor<days>(Shifted(UtcNow())) + days(1));
}
int32_t EndOfDay() {
    return BeginOfNextDay() - 1;
}

Instant DateTimeFromSeconds(int32_t seconds) {
    return Shifted(StartDateTime) + std::chrono::seconds(seconds);
}

int32_t GetDaysCount(Instant toDate) {
    return static_cast<int32_t>(floor<days>(Shifted(toDate) - CalendarStart).count());
}
int32_t Days() {
    return GetDaysCount(UtcNow());
}
int32_t TotalDays() {
    return Days();
}

int32_t Weeks(Instant date) {
    const year thisYear = DateOf(date).year();
    const sys_days newYear = thisYear / January / 1;
    // Steps back 0 to 6 days to the Monday on or before 1 January; for 2025, a Wednesday, that is
    // 30 December 2024.
    const sys_days firstMonday = newYear - (weekday(newYear) - Monday);
    // 8 January 2025 is 9 days after that Monday, so it falls in week 1 + 1 = 2, and the function
    // returns 2 * 2025 = 4050.
    const auto week = static_cast<int32_t>(floor<weeks>(date - firstMonday).count()) + 1;
    return week * static_cast<int>(thisYear);
}

int32_t Month(Instant date) {
    return MonthNumber(DateOf(date)) * static_cast<int>(DateOf(date).year());
}

int32_t GetWeeksCount(Instant toDate) {
    // Rounds up: exactly 7 days count as 1 week, and a moment more as 2.
    return static_cast<int32_t>(ceil<weeks>(toDate - CalendarStart).count());
}
int32_t TotalWeeks() {
    return GetWeeksCount(UtcNow());
}

int32_t GetMonthsCount(Instant toDate) {
    // March of year 2 gives 1 * 12 + 3 = 15.
    return (static_cast<int>(DateOf(toDate).year()) - 1) * 12 + MonthNumber(DateOf(toDate));
}
int32_t TotalMonths() {
    return GetMonthsCount(UtcNow());
}

}  // namespace Halvor::Common::CustomDate
