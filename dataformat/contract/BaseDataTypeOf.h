#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dataformat/contract/BaseDataType.h"
#include "dataformat/contract/OwnValue.h"
#include "dataformat/values/ValueKinds.h"
#include "runtime/TypeTable.h"

namespace Halvor::ByteParser::DataTypes {

/// The codec of T. A subclass supplies `Size`, `Read`, `WriteData` and `CustomParse`; the untyped operations follow.
template <class T>
class BaseDataTypeOf : public BaseDataType {
public:
    using BaseDataType::IsObjectsChanged;
    using BaseDataType::ToEditString;
    using BaseDataType::ToViewString;

    virtual T DefaultObject() const { return T(); }
    virtual void WriteData(BinaryWriter& writer, const T& data) const = 0;

    /// From text, without the rule that "-" stands for the default.
    virtual T CustomParse(std::string_view value) const = 0;

    virtual bool IsObjectsChanged(const T& oldObj, const T& newObj) const { return !OwnValue::Equals(oldObj, newObj); }
    virtual std::string ToViewString(const T& data) const { return OwnValue::Text(data); }
    virtual std::string ToEditString(const T& data) const { return OwnValue::Text(data); }

    /// The guarded read. With too few bytes left it consumes nothing; a failure is logged, and leaves the position
    /// where it happened. Both give the default value.
    T ReadData(BinaryReader& reader) const {
        if (CanRead(reader)) {
            try {
                return Read(reader);
            } catch (...) {
                LogReadFailure();
            }
        }
        return DefaultObject();
    }

    /// The same, but gives nothing in place of the default value.
    std::optional<T> TryReadData(BinaryReader& reader) const {
        try {
            if (CanRead(reader)) return std::optional<T>(std::in_place, Read(reader));
        } catch (...) {
            LogReadFailure();
        }
        return std::nullopt;
    }

    /// Writes a value that others may follow, and so refuses a null that would take no bytes.
    void WriteElement(BinaryWriter& writer, const T& data) const {
        const size_t before = writer.Length();
        WriteData(writer, data);
        if (Kinds::IsNull(data) && writer.Length() == before) detail::RefuseNullElement(*this);
    }

    /// From text, where "-" stands for the default.
    T ParseValue(std::string_view value) const { return value == "-" ? DefaultObject() : CustomParse(value); }

    AnyValue GetDefaultObject() const override { return AnyValue::From(DefaultObject()); }
    bool OmitsNull() const override { return Kinds::CanBeNull<T>; }
    AnyValue ToObject(BinaryReader& reader) const override { return AnyValue::From(ReadData(reader)); }
    void ToByteArray(BinaryWriter& writer, const AnyValue& data) const override { WriteData(writer, Unbox(data)); }
    AnyValue Parse(std::string_view value) const override { return AnyValue::From(ParseValue(value)); }
    bool Validate(const AnyValue& data) const override { return data.Is<T>(); }

protected:
    BaseDataTypeOf() : BaseDataType(TypeOf<T>()) {}

    /// Decodes one value, or fails. At least one byte is left, and at least `BytesNeeded`.
    virtual T Read(BinaryReader& reader) const = 0;

private:
    static T Unbox(const AnyValue& data) { return Kinds::TextOrCollection<T> && data.IsNull() ? T() : data.As<T>(); }

    bool ObjectsDiffer(const AnyValue& oldObj, const AnyValue& newObj) const final {
        return IsObjectsChanged(Unbox(oldObj), Unbox(newObj));
    }
    std::string ViewStringOfObject(const AnyValue& data) const final { return ToViewString(Unbox(data)); }
    std::string EditStringOfObject(const AnyValue& data) const final { return ToEditString(Unbox(data)); }
};

/// Given to an `emplace`, has a value read straight into its place. Moving a short text costs more than reading it.
template <class T>
struct NextValue {
    const BaseDataTypeOf<T>& DataType;
    BinaryReader& Reader;

    operator T() const { return DataType.ReadData(Reader); }
};

}  // namespace Halvor::ByteParser::DataTypes
