#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dataformat/records/RecordMember.h"

namespace Halvor::ByteParser::DataTypes {

/// The stored members of one record type in their order, and all that is done with them, without the C++ type.
/// `record` always points at a value of that type.
///
/// A class record is a presence mask, the length of its body and the present members, so it can gain optional members
/// and still read old bytes. A struct record is its members and nothing else.
class RecordLayout {
public:
    /// Worked out on first request and kept for the whole process. Fails when the members are wrongly declared, or one
    /// has no data type. Safe on any thread.
    static const RecordLayout& Of(const TypeInfo& type);

    explicit RecordLayout(const TypeInfo& type);

    bool IsStruct() const { return _isStruct; }
    uint8_t PropertiesCount() const { return static_cast<uint8_t>(_members.size()); }

    /// A failure leaves the writer as it was.
    void Write(BinaryWriter& writer, const void* record) const;

    /// Sets every stored member.
    void Read(BinaryReader& reader, void* record) const;

    void Clear(void* record) const;
    void SetDefaults(void* record) const;

    /// The text of a struct record: the members' texts with commas between them.
    std::string ToViewString(const void* record) const;
    void Parse(std::string_view text, void* record) const;

    bool Equal(const void* left, const void* right) const;
    int32_t Hash(const void* record) const;

private:
    void WriteClass(BinaryWriter& writer, const void* record) const;
    void WriteStruct(BinaryWriter& writer, const void* record) const;
    void ReadClass(BinaryReader& reader, void* record) const;
    [[noreturn]] void Refuse(const RecordMember& member, std::string_view reason) const;
    void LogOverrun() const;

    const TypeInfo& _type;
    bool _isStruct;
    std::vector<std::unique_ptr<RecordMember>> _members;
};

}  // namespace Halvor::ByteParser::DataTypes
