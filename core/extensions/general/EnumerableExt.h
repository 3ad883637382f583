#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

/// Random draws from a sequence, through `CustomRandom`. An empty sequence fails them.
namespace Halvor::Extensions::EnumerableExt {

namespace detail {

size_t DrawIndex(size_t size);
std::vector<size_t> DrawIndexes(size_t size, int32_t count);

template <class Sequence>
concept Indexable = std::ranges::random_access_range<Sequence> && std::ranges::sized_range<Sequence>;

template <class Sequence>
auto CopyToList(Sequence& enumerable) {
    std::vector<std::ranges::range_value_t<Sequence>> list;
    for (auto&& element : enumerable) list.push_back(element);
    return list;
}

}  // namespace detail

/// One element, each as likely as the others.
template <std::ranges::input_range Sequence>
std::ranges::range_value_t<Sequence> RandomElement(Sequence&& enumerable) {
    if constexpr (detail::Indexable<Sequence>) {
        return *(std::ranges::begin(enumerable) + detail::DrawIndex(std::ranges::size(enumerable)));
    } else {
        return RandomElement(detail::CopyToList(enumerable));
    }
}

/// `count` elements from different places, in drawing order; all of them, in their own order, when there are no more.
template <std::ranges::input_range Sequence>
std::vector<std::ranges::range_value_t<Sequence>> RandomElement(Sequence&& enumerable, int32_t count) {
    if constexpr (detail::Indexable<Sequence>) {
        std::vector<std::ranges::range_value_t<Sequence>> drawn;
        for (const size_t index : detail::DrawIndexes(std::ranges::size(enumerable), count)) {
            drawn.push_back(*(std::ranges::begin(enumerable) + index));
        }
        return drawn;
    } else {
        return RandomElement(detail::CopyToList(enumerable), count);
    }
}

}  // namespace Halvor::Extensions::EnumerableExt
