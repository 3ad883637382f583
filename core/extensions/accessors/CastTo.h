#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

#include "runtime/Errors.h"

namespace Halvor::Extensions {

/// Checked conversion between numbers and enumerations: `CastTo<uint8_t>::From(300)` fails with `OverflowError`.
/// A fraction is cut off toward zero.
template <class T>
struct CastTo {
    template <class Source>
    static T From(Source s) {
        if constexpr (std::is_enum_v<Source>) {
            return From(static_cast<std::underlying_type_t<Source>>(s));
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(CastTo<std::underlying_type_t<T>>::From(s));
        } else {
            if (!Fits(s)) throw OverflowError("Arithmetic operation resulted in an overflow.");
            return static_cast<T>(s);
        }
    }

private:
    template <class Source>
    static bool Fits([[maybe_unused]] Source s) {
        using Limits = std::numeric_limits<T>;
        if constexpr (!std::integral<T>) {
            return true;
        } else if constexpr (std::floating_point<Source>) {
            // The largest T may have no exact floating-point form, but the power of two above it has.
            return std::trunc(s) >= static_cast<Source>(Limits::min()) && s < std::ldexp(Source(1), Limits::digits);
        } else {
            // The plus turns character types, which these comparisons refuse, into plain integers.
            return std::cmp_greater_equal(+s, +Limits::min()) && std::cmp_less_equal(+s, +Limits::max());
        }
    }
};

}  // namespace Halvor::Extensions
