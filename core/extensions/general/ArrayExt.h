#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>

#include "core/extensions/common/CustomRandom.h"

namespace Halvor::Extensions::ArrayExt {

/// Two upper-case digits a byte, with nothing between them.
std::string Hex(std::span<const uint8_t> bytes);

/// Swaps as many random pairs as there are elements. That mixes them, but not every order is equally likely.
template <std::ranges::random_access_range Array>
void Shuffle(Array& array) {
    const auto length = static_cast<int32_t>(std::ranges::size(array));
    const auto elements = std::ranges::begin(array);
    for (int32_t step = 0; step < length; ++step) {
        const int32_t first = Common::CustomRandom::Next(length);
        const int32_t second = Common::CustomRandom::Next(length);
        if (first != second) std::iter_swap(elements + first, elements + second);
    }
}

}  // namespace Halvor::Extensions::ArrayExt
