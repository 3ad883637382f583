#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "dataformat/collections/BaseCollectionDataType.h"
#include "dataformat/collections/Elements.h"
#include "dataformat/contract/InnerDataType.h"
#include "dataformat/contract/TextPieces.h"

namespace Halvor::ByteParser::DataTypes::Generic::List {

/// A count prefix, then the elements. The text to edit has one element a line.
///
/// A vector of numbers or identifiers is copied as one block. Any other vector is "strong": it finds its elements'
/// data type on first use, and a line "-" does not stand for an element's default.
template <Kinds::List T>
class ListDataType final : public BaseCollectionDataType<T> {
    using Element = typename T::value_type;
    static constexpr bool IsVector = std::same_as<T, std::vector<Element>>;
    static constexpr bool IsBlock = IsVector && Kinds::Raw<Element>;
    static constexpr bool IsStrong = IsVector && !IsBlock;

public:
    ListDataType() {
        if constexpr (!IsStrong) *_valueDataType;
    }

    std::string Name() const override {
        if (IsBlock) return std::string(Kinds::SimpleName<Element>) + "ListDataType";
        return IsStrong ? "ListStrongDataType" : "ListDataType";
    }

    void WriteData(BinaryWriter& writer, const T& data) const override {
        DataTypesSize::WriteSize(writer, data.size());
        if constexpr (IsBlock) {
            Elements::WriteBlock(writer, data);
        } else {
            Elements::Write(*_valueDataType, writer, data);
        }
    }

    T CustomParse(std::string_view value) const override {
        T list;
        for (const std::string_view line : TextPieces::Split(value, this->CustomParseSplitChars())) {
            list.push_back(IsStrong ? _valueDataType->CustomParse(line) : _valueDataType->ParseValue(line));
        }
        return list;
    }

    bool IsObjectsChanged(const T& oldObj, const T& newObj) const override {
        return Elements::Differ(*_valueDataType, oldObj, newObj);
    }

protected:
    T Read(BinaryReader& reader) const override {
        const size_t count = DataTypesSize::ReadElementCount(reader);
        if constexpr (IsBlock) {
            return Elements::ReadBlock<T>(reader, count);
        } else {
            return Elements::Read<T>(*_valueDataType, reader, count);
        }
    }

    std::string ToCustomString(const T& data, std::string_view separator) const override {
        return Elements::Join(*_valueDataType, data, separator);
    }

private:
    InnerDataType<Element> _valueDataType;
};

}  // namespace Halvor::ByteParser::DataTypes::Generic::List
