#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/extensions/general/EnumExt.h"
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

namespace EnumerableExtension {

template <class T>
std::vector<T> Shuffle(std::vector<T> source) {
    ArrayExtension::Shuffle(source);
    return source;
}

/// At most `count` different elements.
template <class T>
std::vector<T> PickRandom(const std::vector<T>& source, int count) {
    return ArrayExtension::Slice(Shuffle(source), 0, std::clamp(count, 0, static_cast<int>(source.size())));
}

/// Fails with `InvalidOperationError` when there is none.
template <class T>
T PickRandom(const std::vector<T>& source) {
    if (source.empty()) throw InvalidOperationError("There is nothing to pick from.");
    return source[Engine::Random::Range(0, static_cast<int>(source.size()))];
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
