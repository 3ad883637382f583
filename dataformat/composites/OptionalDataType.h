#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "dataformat/contract/BaseDataTypeOf.h"
#include "dataformat/contract/InnerDataType.h"

namespace Halvor::ByteParser::DataTypes {

/// A text or collection that may be null. It reads, parses and defaults as the plain type does, and so never to null.
/// A null text is written as no bytes, and a null collection as an empty one.
template <Kinds::TextOrCollection T>
class OptionalDataType final : public BaseDataTypeOf<std::optional<T>> {
    using Value = std::optional<T>;

public:
    std::string Name() const override { return _dataType.Name(); }
    uint8_t Size() const override { return _dataType.Size(); }
    size_t ShortestEncoding() const override { return _dataType.ShortestEncoding(); }
    Value DefaultObject() const override { return _dataType.DefaultObject(); }

    void WriteData(BinaryWriter& writer, const Value& data) const override {
        if (data) return _dataType.WriteData(writer, *data);
        _dataType.ToByteArray(writer, AnyValue());
    }

    Value CustomParse(std::string_view value) const override { return _dataType.CustomParse(value); }
    std::string ToViewString(const Value& data) const override { return data ? _dataType.ToViewString(*data) : ""; }
    std::string ToEditString(const Value& data) const override { return data ? _dataType.ToEditString(*data) : ""; }

protected:
    Value Read(BinaryReader& reader) const override { return Value(std::in_place, NextValue<T>{_dataType, reader}); }

private:
    const BaseDataTypeOf<T>& _dataType = BaseLibrary::GetValue<T>();
};

}  // namespace Halvor::ByteParser::DataTypes
