#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "dataformat/contract/BaseDataType.h"

namespace Halvor::ByteParser::DataTypes {

/// One stored member of a record type. `record` always points at a value of that record type.
class RecordMember {
public:
    /// The attribute that `DataMember` leaves on a member while the member's type is still known.
    struct Factory {
        std::unique_ptr<RecordMember> (*Create)(const TypeInfo& recordType, const MemberInfo& info, bool isRequired);
    };

    virtual ~RecordMember() = default;

    const std::string& Name() const { return _info.Name; }
    bool IsRequired() const { return _isRequired; }

    /// False, with nothing written, for a null and for the zero of an optional member.
    virtual bool Write(BinaryWriter& writer, const void* record) const = 0;
    virtual void Read(BinaryReader& reader, void* record) const = 0;

    /// To zero, null or empty, whatever the record's constructor gave it.
    virtual void Clear(void* record) const = 0;

    /// The same, except that a required member takes its data type's default in place of null.
    virtual void SetDefault(void* record) const = 0;

    virtual void Parse(std::string_view text, void* record) const = 0;
    virtual std::string ToViewString(const void* record) const = 0;
    virtual bool IsChanged(const void* oldRecord, const void* newRecord) const = 0;
    virtual size_t Hash(const void* record) const = 0;

protected:
    RecordMember(const TypeInfo& recordType, const MemberInfo& info, bool isRequired)
        : _recordType(recordType),
          _info(info),
          _ownOffset(info.DeclaringType == &recordType ? info.Offset.value_or(-1) : -1),
          _isRequired(isRequired) {}

    /// Where the member lies, or null when it is a property.
    void* Field(const void* record) const {
        return _ownOffset >= 0 ? static_cast<std::byte*>(const_cast<void*>(record)) + _ownOffset
                               : InheritedField(record);
    }

    AnyValue GetProperty(const void* record) const { return _info.Get(Owner(record)); }
    void SetProperty(void* record, const AnyValue& value) const { _info.Set(Owner(record), value); }

private:
    void* Owner(const void* record) const;
    void* InheritedField(const void* record) const;

    const TypeInfo& _recordType;
    const MemberInfo& _info;
    std::ptrdiff_t _ownOffset;  // Negative unless this is a field of the record type itself.
    bool _isRequired;
};

}  // namespace Halvor::ByteParser::DataTypes
