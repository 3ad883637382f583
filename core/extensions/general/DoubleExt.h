#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Halvor::Extensions::DoubleExt {

/// The nearest whole number, a half going to the even neighbour, but at least 1 for anything above zero and 0 for
/// anything else. It stops at the largest 32-bit number.
inline int32_t Round(double d) {
    constexpr double Largest = std::numeric_limits<int32_t>::max();
    return d > 0 ? static_cast<int32_t>(std::clamp(std::nearbyint(d), 1.0, Largest)) : 0;
}

}  // namespace Halvor::Extensions::DoubleExt
