#pragma once

#include <string_view>

#include "core/extensions/general/EnumExt.h"
#include "dataformat/contract/BaseDataTypeOf.h"

namespace Halvor::ByteParser::DataTypes {

/// An enumeration as its underlying integer, whether or not a member has that value.
template <class T>
class EnumDataType final : public BaseDataTypeOf<T> {
public:
    uint8_t Size() const override { return sizeof(T); }
    void WriteData(BinaryWriter& writer, const T& data) const override { writer.Write(data); }
    T CustomParse(std::string_view value) const override { return Extensions::EnumExt::ParseToEnum<T>(value); }

protected:
    T Read(BinaryReader& reader) const override { return reader.Read<T>(); }
};

}  // namespace Halvor::ByteParser::DataTypes
