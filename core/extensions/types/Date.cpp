/*
 * Builds dates from text or a packed integer and turns them into text or an instant. Construction
 * only checks that parsed numbers fit their fields; whether the day exists is first asked in
 * ToDateTime.
 */
#include "core/extensions/types/Date.h"

#include <algorithm>

#include <fmt/core.h>

#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace Halvor::Types::Structs {
namespace {

/// Takes the next piece that is not empty off the front of `text`.
std::string_view TakePiece(std::string_view& text) {
    // Whatever follows the third piece is never looked at, so "1.2.2020.7" reads like "1.2.2020".
    const size_t start = text.find_first_not_of(Date::Separator);
    if (start == std::string_view::npos) throw OutOfRangeError("A date needs a day, a month and a year.");
    // The last piece has no separator after it, and the minimum turns npos into the end of the
    // text.
    const size_t end = std::min(text.find(Date::Separator, start), text.size());
    const std::string_view piece = text.substr(start, end - start);
    text.remove_prefix(end);
    return piece;
}

}  // namespace

Date::Date(std::string_view day, std::string_view month, std::string_view year)
    : _day(NumberText::Parse<uint8_t>(day)),
      _month(NumberText::Parse<uint8_t>(month)),
      _year(NumberText::Parse<int16_t>(year)) {}

// Braces take the pieces in order.
Date::Date(std::string_view str) : Date{TakePiece(str), TakePiece(str), TakePiece(str)} {}

// Each cast keeps just the low bits of its shift: 0x07E40203 gives day 3, month 2, year 2020.
Date::Date(int32_t dateLong)
    : Date(static_cast<uint8_t>(dateLong), static_cast<uint8_t>(dateLong >> 8), static_cast<int16_t>(dateLong >> 16)) {}

Instant Date::ToDateTime() const {
    const auto date = std::chrono::year(_year) / std::chrono::month(_month) / std::chrono::day(_day);
    // The year needs its own test because chrono also accepts year 0, negative years and years
    // above 9999.
    if (_year < 1 || _year > 9999 || !date.ok()) throw OutOfRangeError(ToString() + " is not a calendar date.");
    return std::chrono::sys_days(date);
}

std::string Date::ToString() const {
    return fmt::format("{0}{3}{1}{3}{2}", _day, _month, _year, Separator);
}

}  // namespace Halvor::Types::Structs
