#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

#include "dataformat/contract/BaseDataTypeOf.h"

/// What lists and arrays do alike with a run of elements, given the elements' data type.
namespace Halvor::ByteParser::DataTypes::Elements {

template <class Sequence, class E>
void Write(const BaseDataTypeOf<E>& dataType, BinaryWriter& writer, const Sequence& elements) {
    for (const E& element : elements) dataType.WriteElement(writer, element);
}

/// Elements beyond the data take their default.
template <class Sequence, class E>
Sequence Read(const BaseDataTypeOf<E>& dataType, BinaryReader& reader, size_t count) {
    Sequence elements;
    if constexpr (requires { elements.reserve(count); }) elements.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        if constexpr (std::same_as<E, std::string>) {
            elements.emplace_back(NextValue<E>{dataType, reader});
        } else {
            elements.push_back(dataType.ReadData(reader));
        }
    }
    return elements;
}

template <class Sequence>
void WriteBlock(BinaryWriter& writer, const Sequence& elements) {
    writer.WriteBytes(elements.data(), elements.size() * sizeof(elements[0]));
}

/// Bytes beyond the data are zero, so an element that is cut short keeps its low bytes.
template <class Sequence>
Sequence ReadBlock(BinaryReader& reader, size_t count) {
    Sequence elements(count);
    reader.ReadUpTo(elements.data(), count * sizeof(elements[0]));
    return elements;
}

template <class Sequence, class E>
bool Differ(const BaseDataTypeOf<E>& dataType, const Sequence& oldObj, const Sequence& newObj) {
    return !std::equal(oldObj.begin(), oldObj.end(), newObj.begin(), newObj.end(),
                       [&](const E& before, const E& after) { return !dataType.IsObjectsChanged(before, after); });
}

/// The elements' view texts with `separator` between them.
template <class Sequence, class E>
std::string Join(const BaseDataTypeOf<E>& dataType, const Sequence& elements, std::string_view separator) {
    std::string text;
    std::string_view gap;
    for (const E& element : elements) {
        text.append(gap).append(dataType.ToViewString(element));
        gap = separator;
    }
    return text;
}

}  // namespace Halvor::ByteParser::DataTypes::Elements
