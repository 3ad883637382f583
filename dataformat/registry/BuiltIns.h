/*
 * Binds short names to instances of the function template `BuiltIn`, one for each C++ type. A name
 * refers to the function and not to its result, so including this header looks nothing up; that
 * happens when the name is called with `()`. The names create no data types themselves: these come
 * from `CreateBuiltIns`, and the groups below follow the containers that `AddFamily` adds there.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dataformat/registry/Registry.h"

/// The data types with which the registry starts, by name: `BaseLibrary::IntArray().ReadData(reader)`.
namespace Halvor::ByteParser::BaseLibrary {

// The simple types. Names follow the width and sign of the C++ type, so `Long` is 64 bits on every
// platform, whatever the size of the C++ `long`.
inline constexpr auto& Boolean = BuiltIn<bool>;
// Unsigned, unlike `Short`, `Int` and `Long`; the signed byte is `SByte`.
inline constexpr auto& Byte = BuiltIn<uint8_t>;
inline constexpr auto& SByte = BuiltIn<int8_t>;
inline constexpr auto& Short = BuiltIn<int16_t>;
inline constexpr auto& UShort = BuiltIn<uint16_t>;
inline constexpr auto& Int = BuiltIn<int32_t>;
inline constexpr auto& UInt = BuiltIn<uint32_t>;
inline constexpr auto& Long = BuiltIn<int64_t>;
inline constexpr auto& ULong = BuiltIn<uint64_t>;
inline constexpr auto& Float = BuiltIn<float>;
inline constexpr auto& Double = BuiltIn<double>;
inline constexpr auto& String = BuiltIn<std::string>;
// The type must be qualified: a variable's name is already in scope in its own initializer, so a
// plain `Guid` would mean this variable and not the type.
inline constexpr auto& Guid = BuiltIn<ByteParser::Guid>;
inline constexpr auto& Color = BuiltIn<Types::Structs::ColorType>;
inline constexpr auto& Image = BuiltIn<Types::Structs::ImageType>;
// Qualified for the same reason as `Guid`, as the variable again bears the type's name.
inline constexpr auto& Date = BuiltIn<Types::Structs::Date>;

// The nullable forms, marked by a leading N, are `std::optional` of the simple types. There is
// none for strings, in line with `AddFamily`, which skips them.
inline constexpr auto& NBoolean = BuiltIn<std::optional<bool>>;
inline constexpr auto& NByte = BuiltIn<std::optional<uint8_t>>;
inline constexpr auto& NSByte = BuiltIn<std::optional<int8_t>>;
inline constexpr auto& NShort = BuiltIn<std::optional<int16_t>>;
inline constexpr auto& NUShort = BuiltIn<std::optional<uint16_t>>;
inline constexpr auto& NInt = BuiltIn<std::optional<int32_t>>;
inline constexpr auto& NUInt = BuiltIn<std::optional<uint32_t>>;
inline constexpr auto& NLong = BuiltIn<std::optional<int64_t>>;
inline constexpr auto& NULong = BuiltIn<std::optional<uint64_t>>;
inline constexpr auto& NFloat = BuiltIn<std::optional<float>>;
inline constexpr auto& NDouble = BuiltIn<std::optional<double>>;
inline constexpr auto& NGuid = BuiltIn<std::optional<ByteParser::Guid>>;
inline constexpr auto& NColor = BuiltIn<std::optional<Types::Structs::ColorType>>;
inline constexpr auto& NImage = BuiltIn<std::optional<Types::Structs::ImageType>>;
inline constexpr auto& NDate = BuiltIn<std::optional<Types::Structs::Date>>;

// One-dimensional arrays, the one container here that covers all the simple types, strings
// included.
inline constexpr auto& BooleanArray = BuiltIn<ArrayOf<bool>>;
// Selects the data type of `ArrayOf<uint8_t>`; a `std::vector<uint8_t>` is served by `ByteList`.
inline constexpr auto& ByteArray = BuiltIn<ArrayOf<uint8_t>>;
inline constexpr auto& SByteArray = BuiltIn<ArrayOf<int8_t>>;
inline constexpr auto& ShortArray = BuiltIn<ArrayOf<int16_t>>;
inline constexpr auto& UShortArray = BuiltIn<ArrayOf<uint16_t>>;
inline constexpr auto& IntArray = BuiltIn<ArrayOf<int32_t>>;
inline constexpr auto& UIntArray = BuiltIn<ArrayOf<uint32_t>>;
inline constexpr auto& LongArray = BuiltIn<ArrayOf<int64_t>>;
inline constexpr auto& ULongArray = BuiltIn<ArrayOf<uint64_t>>;
inline constexpr auto& FloatArray = BuiltIn<ArrayOf<float>>;
inline constexpr auto& DoubleArray = BuiltIn<ArrayOf<double>>;
inline constexpr auto& StringArray = BuiltIn<ArrayOf<std::string>>;
inline constexpr auto& GuidArray = BuiltIn<ArrayOf<ByteParser::Guid>>;
inline constexpr auto& ColorArray = BuiltIn<ArrayOf<Types::Structs::ColorType>>;
inline constexpr auto& ImageArray = BuiltIn<ArrayOf<Types::Structs::ImageType>>;
inline constexpr auto& DateArray = BuiltIn<ArrayOf<Types::Structs::Date>>;

// Two-dimensional arrays have names for fewer cell types: colors, images and dates are left out.
// Which cells are registered is decided by `Array2D::IsBuiltInCell`, so a name added here needs
// that condition to hold for its type.
inline constexpr auto& BooleanArray2D = BuiltIn<Array2DOf<bool>>;
inline constexpr auto& ByteArray2D = BuiltIn<Array2DOf<uint8_t>>;
inline constexpr auto& SByteArray2D = BuiltIn<Array2DOf<int8_t>>;
inline constexpr auto& ShortArray2D = BuiltIn<Array2DOf<int16_t>>;
inline constexpr auto& UShortArray2D = BuiltIn<Array2DOf<uint16_t>>;
inline constexpr auto& IntArray2D = BuiltIn<Array2DOf<int32_t>>;
inline constexpr auto& UIntArray2D = BuiltIn<Array2DOf<uint32_t>>;
inline constexpr auto& LongArray2D = BuiltIn<Array2DOf<int64_t>>;
inline constexpr auto& ULongArray2D = BuiltIn<Array2DOf<uint64_t>>;
inline constexpr auto& FloatArray2D = BuiltIn<Array2DOf<float>>;
inline constexpr auto& DoubleArray2D = BuiltIn<Array2DOf<double>>;
inline constexpr auto& StringArray2D = BuiltIn<Array2DOf<std::string>>;
inline constexpr auto& GuidArray2D = BuiltIn<Array2DOf<ByteParser::Guid>>;

// Lists are `std::vector`s and are registered just for types that satisfy `Kinds::Raw`. Booleans,
// strings, colors, images and dates have no name in this group.
inline constexpr auto& ByteList = BuiltIn<std::vector<uint8_t>>;
inline constexpr auto& SByteList = BuiltIn<std::vector<int8_t>>;
inline constexpr auto& ShortList = BuiltIn<std::vector<int16_t>>;
inline constexpr auto& UShortList = BuiltIn<std::vector<uint16_t>>;
inline constexpr auto& IntList = BuiltIn<std::vector<int32_t>>;
inline constexpr auto& UIntList = BuiltIn<std::vector<uint32_t>>;
inline constexpr auto& LongList = BuiltIn<std::vector<int64_t>>;
inline constexpr auto& ULongList = BuiltIn<std::vector<uint64_t>>;
inline constexpr auto& FloatList = BuiltIn<std::vector<float>>;
inline constexpr auto& DoubleList = BuiltIn<std::vector<double>>;
inline constexpr auto& GuidList = BuiltIn<std::vector<ByteParser::Guid>>;

}  // namespace Halvor::ByteParser::BaseLibrary
