#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/extensions/general/EnumExt.h"
#include "core/extensions/general/EnumerableExt.h"
#include "engine/scene/Random.h"
#include "runtime/Errors.h"

namespace Tamsk::Extensions {

namespace ArrayExtension {

template <class T>
std::vector<T>& Reverse(std::vector<T>& array) {
    std::ranges::reverse(array);
    return array;
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& array) {
    for (auto n = static_cast<int>(array.size()); n > 1; --n)
        std::swap(array[n - 1], array[Engine::Random::Range(0, n)]);
    return array;
}

/// From `start` up to but not including `end`, which counts from the back when negative. Fails with `OutOfRangeError`.
template <class T>
std::vector<T> Slice(const std::vector<T>& array, int start, int end) {
    if (end < 0) end += static_cast<int>(array.size());
    if (start < 0 || end < start || end > std::ssize(array)) throw OutOfRangeError("The slice lies outside the array.");
    return {array.begin() + start, array.begin() + end};
}

}  // namespace ArrayExtension

/// The sequences copy `source` at the call, and draw from it anew at each reading.
namespace EnumerableExtension {

/// At most `count` elements from different places.
template <std::ranges::input_range Source>
auto PickRandom(const Source& source, int32_t count) {
    using namespace Halvor::Extensions;
    const auto draw = [](size_t size) { return Engine::Random::Range(0, static_cast<int>(size)); };
    return Sequence<std::ranges::range_value_t<Source>>(EnumerableExt::DrawDistinct(ToList(source), count, draw));
}

template <std::ranges::input_range Source>
auto Shuffle(const Source& source) {
    return PickRandom(source, std::numeric_limits<int32_t>::max());
}

/// Fails with `InvalidOperationError` when there is none.
template <std::ranges::input_range Source>
std::ranges::range_value_t<Source> PickRandom(const Source& source) {
    for (const auto& element : PickRandom(source, 1)) return element;
    throw InvalidOperationError("There is nothing to pick from.");
}

}  // namespace EnumerableExtension

/// Values are in ascending order, taken as unsigned numbers.
namespace EnumExtension {

template <class T>
std::vector<T> ValuesToArray() {
    return Halvor::Extensions::EnumExt::Elements<T>();
}

template <class T>
std::vector<T> GetCastValues() {
    return ValuesToArray<T>();
}

template <class T>
T RandomEnumValue() {
    return EnumerableExtension::PickRandom(ValuesToArray<T>());
}

/// The first value follows the last, and any that is not declared.
template <class T>
T Next(T src) {
    if (!std::is_enum_v<T>) throw ArgumentError("Argument " + TypeOf<T>().FullName + " is not an Enum");
    const std::vector<T> values = ValuesToArray<T>();
    const auto next = static_cast<size_t>(std::ranges::find(values, src) - values.begin()) + 1;
    return values.at(next < values.size() ? next : 0);
}

}  // namespace EnumExtension

}  // namespace Tamsk::Extensions
