#pragma once

#include <cstdint>
#include <string>

#include "core/extensions/types/Instant.h"

namespace Extension::TimeUtil {

inline constexpr uint32_t DayInSec = 86400;

/// Whole seconds since `GetDateFrom1970`.
uint32_t GetUnixTime();

/// In local time, as "MM/dd/yyyy HH:mm:ss".
std::string ToDisplayDate(uint32_t seconds);

constexpr Halvor::Types::Instant GetDateFrom1970() {
    return {};
}

}  // namespace Extension::TimeUtil
