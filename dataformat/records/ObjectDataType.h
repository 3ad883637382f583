#pragma once

#include <string>
#include <string_view>

#include "core/extensions/json/Serializer.h"
#include "dataformat/contract/BaseDataTypeOf.h"
#include "dataformat/records/RecordDataType.h"

namespace Halvor::ByteParser::DataTypes {
namespace detail {

void WriteTypedValue(BinaryWriter& writer, const AnyValue& value);

/// `declared` is what the stored type must be or derive from; null allows any.
AnyValue ReadTypedValue(BinaryReader& reader, const TypeInfo* declared);

bool TypedValuesEqual(const AnyValue& x, const AnyValue& y);

}  // namespace detail

/// A typed value: the names of the assembly and of the run-time type, then the value. A null one takes no bytes.
/// The run-time type must be in an `Assembly`, and be a record or known to `BaseLibrary` (see `Declare`).
///
/// T is `AnyValue`, or a `shared_ptr` to an abstract record.
template <class T>
class ObjectDataType final : public BaseDataTypeOf<T> {
public:
    std::string Name() const override { return Kinds::Pointer<T> ? "IInheritedDTODataType" : "ObjectDataType"; }
    uint8_t Size() const override { return 4; }

    void WriteData(BinaryWriter& writer, const T& data) const override {
        detail::WriteTypedValue(writer, AnyValue::From(data));
    }

    T CustomParse(std::string_view value) const override { return Json::Serializer::Deserialize<T>(value); }
    std::string ToViewString(const T& data) const override { return Json::Serializer::Serialize(data); }
    std::string ToEditString(const T& data) const override { return AnyValue::From(data).ToString(); }

    bool IsObjectsChanged(const T& oldObj, const T& newObj) const override {
        const auto equal = Kinds::Pointer<T> ? &detail::RecordsEqual : &detail::TypedValuesEqual;
        return !equal(AnyValue::From(oldObj), AnyValue::From(newObj));
    }

protected:
    T Read(BinaryReader& reader) const override {
        const TypeInfo* declared = Kinds::Pointer<T> ? &this->GetSourceType().Element() : nullptr;
        return detail::ReadTypedValue(reader, declared).template As<T>();
    }
};

}  // namespace Halvor::ByteParser::DataTypes
