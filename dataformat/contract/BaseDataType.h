#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "dataformat/wire/BinaryReader.h"
#include "dataformat/wire/BinaryWriter.h"
#include "runtime/TypeInfo.h"

namespace Halvor::ByteParser::DataTypes {

template <class T>
class BaseDataTypeOf;

/// The codec of one type, for callers that know the type only at run time. Every one is a `BaseDataTypeOf` its source
/// type. Reading never fails towards the caller; a value of another type fails with `InvalidCastError`.
/// A data type never changes, and may serve many threads at once.
class BaseDataType {
public:
    BaseDataType(const BaseDataType&) = delete;
    BaseDataType& operator=(const BaseDataType&) = delete;
    virtual ~BaseDataType();

    const TypeInfo& GetSourceType() const { return _sourceType; }

    /// For messages. By default the name of the class, without its template arguments.
    virtual std::string Name() const;

    /// What a skipped or failed read gives, and what the text "-" stands for. Made anew each time.
    virtual AnyValue GetDefaultObject() const = 0;

    /// The fewest bytes that are worth reading a value from.
    virtual uint8_t Size() const = 0;

    /// The true length of the shortest value. It differs from `Size` for an empty text, and for what may hold one.
    virtual size_t ShortestEncoding() const { return Size(); }

    /// Whether a null value may take no bytes, so that a reader would take what follows for it.
    virtual bool OmitsNull() const = 0;

    virtual AnyValue ToObject(BinaryReader& reader) const = 0;
    virtual void ToByteArray(BinaryWriter& writer, const AnyValue& data) const = 0;
    virtual AnyValue Parse(std::string_view value) const = 0;

    /// Whether `data` holds a value of the source type. Never true for null.
    virtual bool Validate(const AnyValue& data) const = 0;

    bool IsObjectsChanged(const AnyValue& oldObj, const AnyValue& newObj) const;
    std::string ToViewString(const AnyValue& data) const { return ViewStringOfObject(data); }
    std::string ToEditString(const AnyValue& data) const { return EditStringOfObject(data); }

protected:
    /// How many bytes must be left for a read to begin.
    virtual size_t BytesNeeded() const { return Size(); }

    bool CanRead(const BinaryReader& reader) const {
        return reader.Remaining() >= _bytesNeeded.load(std::memory_order_relaxed) || HasBytesNeeded(reader);
    }

    /// Logs the failure that is being handled.
    void LogReadFailure() const;

private:
    template <class T>
    friend class BaseDataTypeOf;

    explicit BaseDataType(const TypeInfo& sourceType) : _sourceType(sourceType) {}

    bool HasBytesNeeded(const BinaryReader& reader) const;

    virtual bool ObjectsDiffer(const AnyValue& oldObj, const AnyValue& newObj) const = 0;
    virtual std::string ViewStringOfObject(const AnyValue& data) const = 0;
    virtual std::string EditStringOfObject(const AnyValue& data) const = 0;

    const TypeInfo& _sourceType;
    mutable std::atomic<size_t> _bytesNeeded =
        SIZE_MAX;  // Noted at the first read, to spare the others a virtual call.
};

namespace detail {

/// The name of a class, without namespaces or template arguments.
std::string ClassName(const std::type_info& type);

[[noreturn]] void RefuseNullElement(const BaseDataType& dataType);

}  // namespace detail
}  // namespace Halvor::ByteParser::DataTypes
