#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "core/extensions/general/Sequence.h"

/// Random draws from a sequence, through `CustomRandom`. An empty sequence fails them.
namespace Halvor::Extensions::EnumerableExt {

namespace detail {

size_t DrawIndex(size_t size);
void RequireElements(size_t size);

}  // namespace detail

/// Up to `count` elements from different places of `list`, each drawn as it is read. `draw(n)` gives an index below n.
template <class T, class Draw>
typename Sequence<T>::Producer DrawDistinct(std::vector<T> list, int32_t count, Draw draw) {
    return [list = std::move(list), count, draw]() mutable -> std::optional<T> {
        if (count <= 0 || list.empty()) return std::nullopt;
        --count;
        std::iter_swap(list.begin() + draw(list.size()), list.end() - 1);
        std::optional<T> drawn(std::move(list.back()));
        list.pop_back();
        return drawn;
    };
}

/// One element, each as likely as the others.
template <std::ranges::input_range Source>
std::ranges::range_value_t<Source> RandomElement(Source&& enumerable) {
    if constexpr (std::ranges::random_access_range<Source> && std::ranges::sized_range<Source>) {
        return *(std::ranges::begin(enumerable) + detail::DrawIndex(std::ranges::size(enumerable)));
    } else {
        return RandomElement(ToList(enumerable));
    }
}

/// `count` elements from different places, in drawing order; all of them, in their own order, when there are no more.
/// The elements are copied at the call, but drawn anew at each reading, which is also when an empty list fails.
template <std::ranges::input_range Source, class T = std::ranges::range_value_t<Source>>
Sequence<T> RandomElement(Source&& enumerable, int32_t count) {
    std::vector<T> list = ToList(enumerable);
    const size_t size = list.size();
    if (size > 0 && std::cmp_greater_equal(count, size)) return list;
    return Sequence<T>([size, next = DrawDistinct(std::move(list), count, detail::DrawIndex)] {
        detail::RequireElements(size);
        return next();
    });
}

}  // namespace Halvor::Extensions::EnumerableExt
