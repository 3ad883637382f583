/*
 * Maps a C++ type to a recipe for its data type, at compile time. The concepts tell apart shapes
 * that overlap, RuleFor walks its branches from the top and instantiates the one that fits, and
 * Making packs the chosen class into a Rule. Nothing is built here: the registry's Resolve and
 * Build take the Rule and call its Create when the data type is needed.
 */
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "dataformat/collections/Array2DDataType.h"
#include "dataformat/collections/ArrayDataType.h"
#include "dataformat/collections/DictionaryDataType.h"
#include "dataformat/collections/ListDataType.h"
#include "dataformat/composites/CoordinatesDataType.h"
#include "dataformat/composites/NullableDataType.h"
#include "dataformat/composites/OptionalDataType.h"
#include "dataformat/composites/TupleDataType.h"
#include "dataformat/records/ObjectDataType.h"
#include "dataformat/records/RecordDataType.h"
#include "dataformat/registry/Registry.h"
#include "dataformat/simple/EnumDataType.h"

namespace Halvor::ByteParser::BaseLibrary::detail {

template <class T>
concept SharedRecord = Kinds::Pointer<T> && Kinds::Record<Kinds::Pointee<T>>;

// IBaseDTO is named beside the abstract ones so that a pointer to it counts here whether or not
// the class itself is abstract.
template <class T>
concept SharedAbstractRecord = SharedRecord<T> && (std::is_abstract_v<Kinds::Pointee<T>> ||
                                                   std::same_as<Kinds::Pointee<T>, Types::Interfaces::IBaseDTO>);

template <class T>
concept OptionalTextOrCollection = Kinds::Optional<T> && Kinds::TextOrCollection<typename T::value_type>;

template <class DataType>
Rule Making(bool isTuple = false) {
    // Captures nothing, so it converts to the plain function pointer in Rule. The type_info beside
    // it has static lifetime, so its address stays valid.
    const auto create = []() -> std::unique_ptr<DataTypes::BaseDataType> { return std::make_unique<DataType>(); };
    return {&typeid(DataType), create, isTuple};
}

/// Which data type serves T: the first that fits. The simple types need no rule, as they are all built in.
template <class T>
Rule RuleFor() {
    using namespace DataTypes;
    if constexpr (std::is_enum_v<T>) {
        return Making<EnumDataType<T>>();
    } else if constexpr (SharedAbstractRecord<T> || std::same_as<T, AnyValue>) {
        // Must come before SharedRecord, which a pointer to an abstract record satisfies too.
        return Making<ObjectDataType<T>>();
    } else if constexpr (SharedRecord<T>) {
        return Making<RecordDataType<T, Kinds::Pointee<T>>>();
    } else if constexpr (Kinds::Record<T>) {
        return Making<RecordDataType<T>>();
    } else if constexpr (Kinds::SharedRange<T>) {
        return Making<Generic::RangeDataType<T>>();
    } else if constexpr (Kinds::Vector<T>) {
        return Making<Generic::Vector2DataType<T>>();
    } else if constexpr (Kinds::List<T>) {
        return Making<Generic::List::ListDataType<T>>();
    } else if constexpr (Kinds::IsInstanceOf<T, Dictionary>) {
        return Making<Generic::DictionaryStrongDataType<typename T::key_type, typename T::mapped_type>>();
    } else if constexpr (Kinds::Tuple<T>) {
        return Making<Generic::TupleDataType<T>>(/*isTuple=*/true);
    } else if constexpr (Kinds::SharedTuple<T>) {
        return Making<Generic::TupleDataType<T, Kinds::Pointee<T>>>(/*isTuple=*/true);
    } else if constexpr (OptionalTextOrCollection<T>) {
        // Must precede the plain Optional branch: an optional string gets OptionalDataType here,
        // an optional int32_t falls through to SimpleNullableDataType.
        return Making<OptionalDataType<typename T::value_type>>();
    } else if constexpr (Kinds::Optional<T>) {
        return Making<Nullable::SimpleNullableDataType<typename T::value_type>>();
    } else if constexpr (Kinds::IsInstanceOf<T, ArrayOf>) {
        return Making<Array::ArrayDataType<typename T::value_type>>();
    } else if constexpr (Kinds::IsInstanceOf<T, Array2DOf>) {
        return Making<Array2D::Array2DDataType<typename T::value_type>>();
    } else {
        // A Rule with a null Create, at which Resolve turns to the handlers unless the type is
        // already registered.
        return {};
    }
}

}  // namespace Halvor::ByteParser::BaseLibrary::detail
