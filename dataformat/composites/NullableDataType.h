#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dataformat/contract/BaseDataTypeOf.h"
#include "dataformat/contract/InnerDataType.h"

namespace Halvor::ByteParser::DataTypes::Nullable {

/// A value in its own form, or no bytes at all. So only a record's mask, or an empty byte array, can say "no value".
template <class T>
class SimpleNullableDataType final : public BaseDataTypeOf<std::optional<T>> {
public:
    std::string Name() const override {
        return Kinds::Simple<T> ? "Nullable" + _dataType->Name() : BaseDataType::Name();
    }

    uint8_t Size() const override { return 0; }

    void WriteData(BinaryWriter& writer, const std::optional<T>& data) const override {
        if (data) _dataType->WriteElement(writer, *data);
    }

    std::optional<T> CustomParse(std::string_view value) const override {
        if (value.empty()) return std::nullopt;
        return _dataType->CustomParse(value);
    }

protected:
    std::optional<T> Read(BinaryReader& reader) const override { return _dataType->ReadData(reader); }

private:
    InnerDataType<T> _dataType;
};

}  // namespace Halvor::ByteParser::DataTypes::Nullable
