#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "dataformat/BaseLibrary.h"
#include "dataformat/wire/BinaryStreamHelper.h"

/// One value to bytes and back, with nothing before or after it. Safe on any thread.
///
/// Writing fails for a value that the format cannot carry. Reading does not fail: what is missing or damaged takes its
/// default, and bytes after the value are ignored. Both fail for a type that has no data type.
namespace Halvor::ByteParser::DataTypes::DataTypeExt {

template <class T>
Bytes ToBytes(const std::type_identity_t<T>& data, const BaseDataTypeOf<T>& dataType) {
    return Pools::BinaryStreamHelper::Write([&](BinaryWriter& writer) { dataType.WriteData(writer, data); });
}

template <class T>
Bytes ToBytes(const T& data) {
    return ToBytes(data, BaseLibrary::GetValue<T>());
}

template <class T>
void ToBytes(const T& data, BinaryWriter& writer) {
    BaseLibrary::GetValue<T>().WriteData(writer, data);
}

Bytes ToBytes(const AnyValue& data, const TypeInfo& type);
void ToBytes(const AnyValue& data, const TypeInfo& type, BinaryWriter& writer);

template <class T>
T ToDataType(ByteSpan bytes, const BaseDataTypeOf<T>& dataType) {
    return Pools::BinaryStreamHelper::Read(bytes, [&](BinaryReader& reader) { return dataType.ReadData(reader); });
}

template <class T>
T ToDataType(ByteSpan bytes) {
    return ToDataType(bytes, BaseLibrary::GetValue<T>());
}

template <class T>
T ToDataType(BinaryReader& reader) {
    return BaseLibrary::GetValue<T>().ReadData(reader);
}

AnyValue ToDataType(ByteSpan bytes, const TypeInfo& type);

/// Nothing, in place of the default, when the bytes are empty or the value cannot be read at all.
/// A record that is cut short inside its body is still a value.
template <class T>
std::optional<T> TryToDataType(ByteSpan bytes) {
    BinaryReader reader(bytes);
    return BaseLibrary::GetValue<T>().TryReadData(reader);
}

/// The value at `offset` and the number of bytes it took. Unless the bytes are empty, an offset outside them fails
/// with `OutOfRangeError`.
template <class T>
std::pair<T, int64_t> ToDataTypeAndPosition(ByteSpan bytes, const BaseDataTypeOf<T>& dataType, int64_t offset) {
    const auto read = [&](BinaryReader& reader) { return dataType.ReadData(reader); };
    return Pools::BinaryStreamHelper::Read(bytes, read, bytes.empty() ? 0 : offset);
}

template <class T>
std::pair<T, int64_t> ToDataTypeAndPosition(ByteSpan bytes, int64_t offset) {
    return ToDataTypeAndPosition(bytes, BaseLibrary::GetValue<T>(), offset);
}

template <class T>
std::string ToViewString(const T& data) {
    return BaseLibrary::GetValue<T>().ToViewString(data);
}

template <class T>
std::string ToEditString(const T& data) {
    return BaseLibrary::GetValue<T>().ToEditString(data);
}

std::string ToViewString(const AnyValue& data, const TypeInfo& type);
std::string ToEditString(const AnyValue& data, const TypeInfo& type);

}  // namespace Halvor::ByteParser::DataTypes::DataTypeExt
