#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/extensions/types/ColorType.h"
#include "core/extensions/types/Date.h"
#include "core/extensions/types/IBaseDTO.h"
#include "core/extensions/types/ImageType.h"
#include "core/extensions/types/Range.h"
#include "core/extensions/types/Vector2.h"
#include "dataformat/values/Array2DOf.h"
#include "dataformat/values/ArrayOf.h"
#include "dataformat/values/Guid.h"
#include "runtime/TypeTable.h"

/// How the format sorts C++ types into the kinds of value that it stores.
namespace Halvor::ByteParser::Kinds {

using ::detail::IsInstanceOf;

/// What the data types of the sixteen simple types are named after; empty for any other type.
// clang-format off
template <class T> inline constexpr std::string_view SimpleName;
template <> inline constexpr std::string_view SimpleName<bool> = "Boolean";
template <> inline constexpr std::string_view SimpleName<uint8_t> = "Byte";
template <> inline constexpr std::string_view SimpleName<int8_t> = "SByte";
template <> inline constexpr std::string_view SimpleName<int16_t> = "Short";
template <> inline constexpr std::string_view SimpleName<uint16_t> = "UShort";
template <> inline constexpr std::string_view SimpleName<int32_t> = "Int";
template <> inline constexpr std::string_view SimpleName<uint32_t> = "UInt";
template <> inline constexpr std::string_view SimpleName<int64_t> = "Long";
template <> inline constexpr std::string_view SimpleName<uint64_t> = "ULong";
template <> inline constexpr std::string_view SimpleName<float> = "Float";
template <> inline constexpr std::string_view SimpleName<double> = "Double";
template <> inline constexpr std::string_view SimpleName<std::string> = "String";
template <> inline constexpr std::string_view SimpleName<Guid> = "Guid";
template <> inline constexpr std::string_view SimpleName<Types::Structs::ColorType> = "Color";
template <> inline constexpr std::string_view SimpleName<Types::Structs::ImageType> = "Image";
template <> inline constexpr std::string_view SimpleName<Types::Structs::Date> = "Date";
// clang-format on

template <class T>
concept Simple = !SimpleName<T>.empty();

/// Stored exactly as it lies in memory, so that a run of them is one copy.
template <class T>
concept Raw = Simple<T> && ((std::is_arithmetic_v<T> && !std::same_as<T, bool>) || std::same_as<T, Guid>);

template <class T>
concept Optional = IsInstanceOf<T, std::optional>;

template <class T>
concept Pointer = IsInstanceOf<T, std::shared_ptr>;

template <Pointer T>
using Pointee = std::remove_const_t<typename T::element_type>;

template <class T>
concept CanBeNull = Optional<T> || Pointer<T> || std::same_as<T, AnyValue>;

template <class T>
concept Record = std::derived_from<T, Types::Interfaces::IBaseDTO>;

template <class T>
concept Tuple = IsInstanceOf<T, std::tuple> || IsInstanceOf<T, std::pair>;

template <class T>
concept SharedTuple = Pointer<T> && Tuple<Pointee<T>>;

template <class T>
concept Vector = IsInstanceOf<T, Types::Structs::Vector2>;

template <class T>
concept SharedRange = Pointer<T> && IsInstanceOf<Pointee<T>, Types::Structs::Range>;

template <class T>
concept List = !std::same_as<T, std::string> && !IsInstanceOf<T, ArrayOf> &&
               requires(T list, typename T::value_type element) { list.push_back(element); };

template <class T>
concept Collection = List<T> || IsInstanceOf<T, Dictionary> || IsInstanceOf<T, ArrayOf> || IsInstanceOf<T, Array2DOf>;

/// Has an empty value, which is a value like any other: unlike a zero, it does not make an optional member absent.
template <class T>
concept TextOrCollection = std::same_as<T, std::string> || Collection<T>;

template <class T>
bool IsNull([[maybe_unused]] const T& value) {
    if constexpr (std::same_as<T, AnyValue>) {
        return value.IsNull();
    } else if constexpr (CanBeNull<T>) {
        return !value;
    } else {
        return false;
    }
}

}  // namespace Halvor::ByteParser::Kinds
