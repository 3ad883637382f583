/*
 * Serves callers that know a type only by its descriptor, by looking up its data type in the
 * registry and calling the untyped methods there.
 */
#include "dataformat/DataTypeExt.h"

namespace Halvor::ByteParser::DataTypes::DataTypeExt {

Bytes ToBytes(const AnyValue& data, const TypeInfo& type) {
    // Picks the overload with a writer, so both ways of writing give the same bytes.
    return Pools::BinaryStreamHelper::Write([&](BinaryWriter& writer) { ToBytes(data, type, writer); });
}

void ToBytes(const AnyValue& data, const TypeInfo& type, BinaryWriter& writer) {
    BaseLibrary::GetValue(type).ToByteArray(writer, data);
}

AnyValue ToDataType(ByteSpan bytes, const TypeInfo& type) {
    const BaseDataType& dataType = BaseLibrary::GetValue(type);
    BinaryReader reader(bytes);
    // Empty input takes the default without touching the reader.
    return bytes.empty() ? dataType.GetDefaultObject() : dataType.ToObject(reader);
}

std::string ToViewString(const AnyValue& data, const TypeInfo& type) {
    return BaseLibrary::GetValue(type).ToViewString(data);
}

std::string ToEditString(const AnyValue& data, const TypeInfo& type) {
    return BaseLibrary::GetValue(type).ToEditString(data);
}

}  // namespace Halvor::ByteParser::DataTypes::DataTypeExt
