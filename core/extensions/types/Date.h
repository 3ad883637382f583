#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/extensions/types/Instant.h"

namespace Halvor::Types::Structs {

/// A day, month and year, which need not form a real date. Texts that are no numbers fail with `FormatError`, and
/// numbers beyond their field with `OverflowError`.
class Date {
public:
    static constexpr char Separator = '.';

    Date() = default;
    Date(uint8_t day, uint8_t month, int16_t year) : _day(day), _month(month), _year(year) {}
    Date(std::string_view day, std::string_view month, std::string_view year);

    /// From "d.m.y". Empty pieces are skipped; fewer than three others fail with `OutOfRangeError`.
    explicit Date(std::string_view str);

    /// From the form that `ToInt` gives.
    explicit Date(int32_t dateLong);

    uint8_t Day() const { return _day; }
    uint8_t Month() const { return _month; }
    int16_t Year() const { return _year; }

    /// The day in bits 0-7, the month in bits 8-15 and the year in bits 16-31.
    static int32_t ToInt(Date date) { return date._day + date._month * 0x100 + date._year * 0x10000; }

    /// Midnight of the date. Fails with `OutOfRangeError` unless it is a real date of the years 1 to 9999.
    Instant ToDateTime() const;

    std::string ToString() const;

    bool operator==(const Date&) const = default;

private:
    uint8_t _day = 0;
    uint8_t _month = 0;
    int16_t _year = 0;
};

}  // namespace Halvor::Types::Structs
