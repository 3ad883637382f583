#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include "dataformat/contract/InnerDataType.h"
#include "dataformat/values/ValueKinds.h"

/// A value's own equality and text, which a data type falls back on when it defines none.
namespace Halvor::ByteParser::OwnValue {

/// Two not-a-numbers are equal. What is held by pointer is equal only to itself, unless it is a tuple.
template <class T>
bool Equals(const T& left, const T& right) {
    if constexpr (std::floating_point<T>) {
        return left == right || (std::isnan(left) && std::isnan(right));
    } else if constexpr (Kinds::Optional<T> || Kinds::SharedTuple<T>) {
        return left && right ? Equals(*left, *right) : !left && !right;
    } else if constexpr (Kinds::Tuple<T>) {
        return [&]<size_t... I>(std::index_sequence<I...>) {
            return (Equals(std::get<I>(left), std::get<I>(right)) && ...);
        }(std::make_index_sequence<std::tuple_size_v<T>>());
    } else if constexpr (Kinds::Vector<T>) {
        return Equals(left.Xp(), right.Xp()) && Equals(left.Yp(), right.Yp());
    } else if constexpr (Kinds::Record<T> || Kinds::Collection<T> || std::same_as<T, AnyValue>) {
        return !BaseLibrary::GetValue<T>().IsObjectsChanged(left, right);
    } else if constexpr (std::equality_comparable<T>) {
        return left == right;
    } else {
        return &left == &right;
    }
}

template <class T>
std::string Text(const T& value);

namespace detail {

template <size_t I = 0, Kinds::Tuple T>
std::string ItemsText(const T& tuple) {
    constexpr size_t restIndex = 7;
    const auto& item = std::get<I>(tuple);
    if constexpr (I + 1 < std::tuple_size_v<T>) {
        return Text(item) + ", " + ItemsText<I + 1>(tuple);
    } else if constexpr (I == restIndex && Kinds::Tuple<std::tuple_element_t<I, T>>) {
        return ItemsText(item);
    } else if constexpr (I == restIndex && Kinds::SharedTuple<std::tuple_element_t<I, T>>) {
        return item ? ItemsText(*item) : "";
    } else {
        return Text(item);
    }
}

}  // namespace detail

/// As `ToText`, and "(1, 2)" for a tuple. A tuple in the eighth and last place continues the list.
template <class T>
std::string Text(const T& value) {
    if constexpr (Kinds::Tuple<T>) {
        return '(' + detail::ItemsText(value) + ')';
    } else if constexpr (Kinds::Optional<T> || Kinds::SharedTuple<T>) {
        return value ? Text(*value) : "";
    } else {
        return ToText(value);
    }
}

}  // namespace Halvor::ByteParser::OwnValue
