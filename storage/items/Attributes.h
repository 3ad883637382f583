#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "dataformat/BaseLibrary.h"
#include "storage/items/LocalizedDictionaryDataType.h"

namespace Halvor::Storage::Items::Attributes {

template <class T>
concept NullableValue = ByteParser::Kinds::Optional<T> && !ByteParser::Kinds::TextOrCollection<typename T::value_type>;

/// Stands beside each `DataAttribute`, and gives the data type of its field: null for a nullable value, which a row
/// cannot hold.
struct FieldDataType {
    const ByteParser::DataTypes::BaseDataType* (*Get)();

    template <class Value>
    static const ByteParser::DataTypes::BaseDataType* Of() {
        if constexpr (std::same_as<Value, DataTypes::LocalizedTexts>) {
            return &DataTypes::LocalizedDictionaryDataType::Instance();
        } else if constexpr (NullableValue<Value>) {
            return nullptr;
        } else {
            return &ByteParser::BaseLibrary::GetValue<Value>();
        }
    }
};

/// Marks a field of an item.
struct DataAttribute {
    std::string Desc;   ///< For display; when empty, the member's name serves.
    uint8_t Index = 0;  ///< The field's place in the row. A class counts them from 0, without gaps.

    template <class Value>
    void Attach(AttributeList& attributes) const {
        attributes.Add(FieldDataType{&FieldDataType::Of<Value>});
    }
};

/// Tells a host's tools that a field holds an inner key of another grid, and by which field to show that grid's rows.
struct RelatedGridAttribute {
    TypeGetter StorageGrid = nullptr;
    std::string DisplayProperty = "Name";
};

/// Tells a host's tools that something is in use although no code names it.
struct PreserveAttribute {};

}  // namespace Halvor::Storage::Items::Attributes
