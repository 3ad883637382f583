/*
 * Stores a one-dimensional array, with raw elements going through the block helpers and others one
 * by one through their data type. Writing and reading choose between the two by the same
 * compile-time test, so a change to one needs the same change in the other. Parsing, comparing and
 * showing use the element's data type in either case.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "dataformat/collections/BaseCollectionDataType.h"
#include "dataformat/collections/Elements.h"
#include "dataformat/contract/InnerDataType.h"
#include "dataformat/contract/TextPieces.h"

namespace Halvor::ByteParser::DataTypes::Array {

/// A two-byte count, then the elements. Short data is padded to the count, except that a byte array ends with it.
template <class T>
class ArrayDataType final : public Generic::BaseCollectionDataType<ArrayOf<T>> {
public:
    std::string Name() const override {
        return std::string(Kinds::Simple<T> ? Kinds::SimpleName<T> : "Generic") + "ArrayDataType";
    }

    void WriteData(BinaryWriter& writer, const ArrayOf<T>& data) const override {
        // Without this test the cast below would store 65536 elements as a count of 0.
        if (data.size() > UINT16_MAX) throw OverflowError("An array of more than 65535 elements cannot be stored.");
        writer.Write(static_cast<uint16_t>(data.size()));
        if constexpr (Kinds::Raw<T>) {
            Elements::WriteBlock(writer, data);
        } else {
            Elements::Write(_valueDataType, writer, data);
        }
    }

    ArrayOf<T> CustomParse(std::string_view value) const override {
        ArrayOf<T> array;
        for (const std::string_view piece : TextPieces::Split(value, CustomParseSplitChars())) {
            array.push_back(_valueDataType.CustomParse(piece));
        }
        return array;
    }

    bool IsObjectsChanged(const ArrayOf<T>& oldObj, const ArrayOf<T>& newObj) const override {
        return Elements::Differ(_valueDataType, oldObj, newObj);
    }

protected:
    ArrayOf<T> Read(BinaryReader& reader) const override {
        size_t count = reader.Read<uint16_t>();
        // With a count of 10 and 4 bytes left, a byte array gets 4 elements. The cut comes before
        // the check, which then sees only what is there.
        if constexpr (std::same_as<T, uint8_t>) count = std::min(count, reader.Remaining());
        reader.ExpectElements(count);
        if constexpr (Kinds::Raw<T>) {
            return Elements::ReadBlock<ArrayOf<T>>(reader, count);
        } else {
            return Elements::Read<ArrayOf<T>>(_valueDataType, reader, count);
        }
    }

    // Any one of these characters separates elements, so they may share a line or have one each.
    std::string_view CustomParseSplitChars() const override { return ", \r\n"; }

    std::string ToCustomString(const ArrayOf<T>& data, std::string_view separator) const override {
        return Elements::Join(_valueDataType, data, separator);
    }

private:
    // Looked up while this data type is being built, so the element's data type must be obtainable
    // by then. The registry keeps it for the whole process, so the reference stays valid.
    const BaseDataTypeOf<T>& _valueDataType = BaseLibrary::GetValue<T>();
};

}  // namespace Halvor::ByteParser::DataTypes::Array
