#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace Halvor::Extensions {

/// Elements that are produced one by one as they are read. Each reading starts afresh, and nothing happens before one.
template <class T>
class Sequence {
public:
    using value_type = T;

    /// Gives the next element at each call, and nothing at the end. It is not called again after that.
    using Producer = std::function<std::optional<T>()>;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        explicit Iterator(Producer next) : _next(std::move(next)), _current(_next()) {}

        const T& operator*() const { return _current.value(); }

        Iterator& operator++() {
            _current = _next();
            return *this;
        }
        void operator++(int) { ++*this; }

        /// Only good for telling whether the end has been reached.
        bool operator==(const Iterator& other) const { return _current.has_value() == other._current.has_value(); }

    private:
        Producer _next;
        std::optional<T> _current;
    };

    using const_iterator = Iterator;

    /// Every reading works on its own copy of `producer`, so a mutable lambda keeps its position in its captures.
    explicit Sequence(Producer producer) : _producer(std::move(producer)) {}

    /// Elements that are known already.
    Sequence(std::vector<T> elements)
        : _producer([elements = std::move(elements), index = size_t{0}]() mutable {
              return index < elements.size() ? std::optional<T>(std::move(elements[index++])) : std::nullopt;
          }) {}

    Iterator begin() const { return Iterator(_producer); }
    Iterator end() const { return {}; }

private:
    Producer _producer;
};

/// Reads a sequence of any kind to its end.
template <std::ranges::input_range Source>
std::vector<std::ranges::range_value_t<Source>> ToList(Source&& source) {
    std::vector<std::ranges::range_value_t<Source>> list;
    if constexpr (std::ranges::sized_range<Source>) list.reserve(std::ranges::size(source));
    for (auto&& element : source) list.push_back(element);
    return list;
}

}  // namespace Halvor::Extensions
