#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Dictionary.h"
#include "runtime/TypeTable.h"

namespace Halvor::Extensions::StringExt {

/// The indentation step of the debug text.
inline constexpr size_t DepthValue = 4;

/// Any value, in the form in which the debug text shows it. Maps and sequences may hold each other to any depth.
class DebugValue {
public:
    /// No value: it shows as nothing.
    DebugValue() = default;

    template <class T>
    DebugValue(const T& value) {
        if constexpr (requires { typename T::mapped_type; }) {
            _shape = Shape::Map;
            for (const auto& [key, item] : value) _items.emplace_back(item)._key = ToText(key);
        } else if constexpr (std::ranges::range<T> && !std::convertible_to<T, std::string_view>) {
            _shape = Shape::Sequence;
            for (const auto& item : value) _items.emplace_back(item);
        } else {
            _text = ToText(value);
        }
    }

    std::string ToString(size_t depth = 0) const;

private:
    enum class Shape { Plain, Sequence, Map };

    Shape _shape = Shape::Plain;
    std::string _text;
    std::string _key;  // Under which this value stands in its map.
    std::vector<DebugValue> _items;
};

/// Texts are held as UTF-8 already, so these are the text's own bytes.
std::vector<uint8_t> GetUTF8Bytes(std::string_view s);

/// `prefix` and then the map, an indented entry a line. `parameterCodeToString`, if given, names the outermost keys.
std::string ToDebugString(const Dictionary<uint8_t, DebugValue>& dictionary, std::string_view prefix = {},
                          const std::function<std::string(uint8_t)>& parameterCodeToString = {});

}  // namespace Halvor::Extensions::StringExt
