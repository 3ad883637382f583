/*
 * Gives short names to instantiations of a few shared templates, and adds no types or behaviour of
 * its own. An alias is the same type as what it stands for, so overloads and casts cannot tell the
 * two apart. The template arguments differ by family: nullables and arrays take the plain value
 * type, lists take the whole container, and a class record takes both its pointer and itself. The
 * text in messages comes from the `Name()` methods, not from here, so renaming an alias does not
 * change it, and the two have to be kept in step by hand.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dataformat/BaseLibrary.h"

/// Each family of data types is one template. These are its members, under the names that `Name()` gives in messages.
namespace Halvor::ByteParser::DataTypes {

/// A class record that is held by `shared_ptr`, a struct record, and a typed value behind an abstract record.
template <class T>
using IBaseDTORefDataType = RecordDataType<std::shared_ptr<T>, T>;
// Takes one argument where the class record takes two: the value is the record itself, with no
// pointer around it.
template <class T>
using IBaseDTOValueDataType = RecordDataType<T>;
// The argument is the abstract record, not a pointer to it, because the alias adds the
// `shared_ptr` itself.
template <class T>
using IInheritedDTODataType = ObjectDataType<std::shared_ptr<T>>;

namespace Nullable {

using NullableBooleanDataType = SimpleNullableDataType<bool>;
using NullableByteDataType = SimpleNullableDataType<uint8_t>;
using NullableSByteDataType = SimpleNullableDataType<int8_t>;
using NullableShortDataType = SimpleNullableDataType<int16_t>;
using NullableUShortDataType = SimpleNullableDataType<uint16_t>;
using NullableIntDataType = SimpleNullableDataType<int32_t>;
using NullableUIntDataType = SimpleNullableDataType<uint32_t>;
using NullableLongDataType = SimpleNullableDataType<int64_t>;
using NullableULongDataType = SimpleNullableDataType<uint64_t>;
using NullableFloatDataType = SimpleNullableDataType<float>;
using NullableDoubleDataType = SimpleNullableDataType<double>;
using NullableGuidDataType = SimpleNullableDataType<Guid>;
using NullableColorDataType = SimpleNullableDataType<Types::Structs::ColorType>;
using NullableImageDataType = SimpleNullableDataType<Types::Structs::ImageType>;
using NullableDateDataType = SimpleNullableDataType<Types::Structs::Date>;

}  // namespace Nullable

namespace Array {

// `Name()` gives this name only for elements that are not simple. The alias does not check that:
// `GenericArrayDataType<int32_t>` is the same type as `IntArrayDataType`.
template <class T>
using GenericArrayDataType = ArrayDataType<T>;

using BooleanArrayDataType = ArrayDataType<bool>;
using ByteArrayDataType = ArrayDataType<uint8_t>;
using SByteArrayDataType = ArrayDataType<int8_t>;
using ShortArrayDataType = ArrayDataType<int16_t>;
using UShortArrayDataType = ArrayDataType<uint16_t>;
using IntArrayDataType = ArrayDataType<int32_t>;
using UIntArrayDataType = ArrayDataType<uint32_t>;
using LongArrayDataType = ArrayDataType<int64_t>;
using ULongArrayDataType = ArrayDataType<uint64_t>;
using FloatArrayDataType = ArrayDataType<float>;
using DoubleArrayDataType = ArrayDataType<double>;
using StringArrayDataType = ArrayDataType<std::string>;
using GuidArrayDataType = ArrayDataType<Guid>;
using ColorArrayDataType = ArrayDataType<Types::Structs::ColorType>;
using ImageArrayDataType = ArrayDataType<Types::Structs::ImageType>;
using DateArrayDataType = ArrayDataType<Types::Structs::Date>;

}  // namespace Array

namespace Array2D {

// `Name()` gives this name, with a suffix, for cells that are not built in. Used with `int32_t`,
// it is simply `IntArray2DDataType`.
template <class T>
using BaseSimpleArray2DDataType = Array2DDataType<T>;

using BooleanArray2DDataType = Array2DDataType<bool>;
using ByteArray2DDataType = Array2DDataType<uint8_t>;
using SByteArray2DDataType = Array2DDataType<int8_t>;
using ShortArray2DDataType = Array2DDataType<int16_t>;
using UShortArray2DDataType = Array2DDataType<uint16_t>;
using IntArray2DDataType = Array2DDataType<int32_t>;
using UIntArray2DDataType = Array2DDataType<uint32_t>;
using LongArray2DDataType = Array2DDataType<int64_t>;
using ULongArray2DDataType = Array2DDataType<uint64_t>;
using FloatArray2DDataType = Array2DDataType<float>;
using DoubleArray2DDataType = Array2DDataType<double>;
using StringArray2DDataType = Array2DDataType<std::string>;
using GuidArray2DDataType = Array2DDataType<Guid>;

}  // namespace Array2D

namespace Generic::List {

// Takes the element and adds the vector, whereas `ListDataType` wants the container:
// `ListStrongDataType<int32_t>` is `ListDataType<std::vector<int32_t>>`, the same type as
// `IntListDataType`.
template <class T>
using ListStrongDataType = ListDataType<std::vector<T>>;

using ByteListDataType = ListDataType<std::vector<uint8_t>>;
using SByteListDataType = ListDataType<std::vector<int8_t>>;
using ShortListDataType = ListDataType<std::vector<int16_t>>;
using UShortListDataType = ListDataType<std::vector<uint16_t>>;
using IntListDataType = ListDataType<std::vector<int32_t>>;
using UIntListDataType = ListDataType<std::vector<uint32_t>>;
using LongListDataType = ListDataType<std::vector<int64_t>>;
using ULongListDataType = ListDataType<std::vector<uint64_t>>;
using FloatListDataType = ListDataType<std::vector<float>>;
using DoubleListDataType = ListDataType<std::vector<double>>;
using GuidListDataType = ListDataType<std::vector<Guid>>;

}  // namespace Generic::List

}  // namespace Halvor::ByteParser::DataTypes
